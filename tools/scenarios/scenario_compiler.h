#pragma once
// The scenario compiler: a scenario source (TOML) in, the scenario file (version 102) and its
// description text out, or the list of mistakes with their source lines.
//
// The source, key by key (see map_compiler.h and forces_compiler.h for [map], [side_a] and
// [side_b]):
//   title        = "The Mill at Kessel Ford"   # at most 39 characters
//   turns        = 6                          # game turns, 1..504
//   date         = 1944-07-14                 # 1939..1945
//   description  = """..."""                  # the scenario's story; blank lines part paragraphs
//   last_turn_side_b_only = false
//   variable_end = { from_turn = 6, dr = 2 }  # from the end of turn 6 a die roll of 2 or less ends it
//   day_visibility = 12                       # hexes; unlimited when absent
//   night_visibility = 3
//   [victory]
//   exit_points   = [2, 1, 1, 1, 5]           # per exited SQUAD, HALF-SQUAD, LEADER, CREW, AFV
//   side_a_losses = [2, 1, 1, 1, 5]           # points side B scores per side-A loss of each kind
//   side_b_losses = [2, 1, 1, 1, 5]
//   side_a_levels = [0, 5, 10, 15, 20]        # Major Defeat, Minor Defeat, Draw, Minor Victory, Major Victory
//   side_b_levels = [0, 5, 10, 15, 20]

#include <string>
#include <string_view>

#include "compile_problems.h"
#include "state/scenario_file.h"

namespace gh::scn {

struct CompiledScenario {
    ScnData file;
    std::string description;   // the ".txt" beside the scenario
    Problems problems;         // empty when the scenario compiled

    bool ok() const { return problems.empty(); }
};

CompiledScenario Compile_Scenario(std::string_view source);

// Compiles `sourcePath` into `<outputDir>/<name>.scn` and `<name>.txt`, <name> being the
// source's file name without ".toml". On a mistake nothing is written and the report lists
// the mistakes as "<sourcePath>:<line>: <message>". True when both files were written.
bool Compile_Scenario_File(const std::string& sourcePath, const std::string& outputDir, std::string& report);

} // namespace gh::scn
