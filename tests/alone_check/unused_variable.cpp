// A source that compiles with a warning (an unused variable under -Wall).
int Unused_Variable()
{
    int unused = 0;
    return 1;
}
