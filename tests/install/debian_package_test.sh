#!/usr/bin/env bash
# The Debian package: cpack -G DEB makes grimhollow_VERSION_ARCH.deb whose files all lie under
# /usr, the program in /usr/games as Debian keeps a game's, with its manual page, its AppStream
# file and /usr/share/doc/grimhollow (README, changelog, copyright); whose dependencies name the
# libraries the program links (computed by dpkg-shlibdeps) and those it opens itself (SDL2,
# SDL2_mixer); which installs and uninstalls without leaving a file behind (into a root of its
# own: dpkg --root), its desktop entry and AppStream file valid there; and of which lintian, when
# it is installed, reports no error or warning.
#   debian_package_test.sh BUILD_DIR
set -euo pipefail
build="$1"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
package="$(ls "$scratch/package"/grimhollow_*_*.deb)"

depends="$(dpkg-deb -f "$package" Depends)"
for library in libc6 libstdc++6 libpng16-16 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
               libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  grep -q "^ *$library\( \|$\)" <<<"${depends//,/$'\n'}" || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the package is not in section games"

contents="$(dpkg-deb -c "$package" | awk '{print $6}')"
outside="$(grep -v '^\./usr/\|^\./$' <<<"$contents" || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
for file in games/grimhollow share/grimhollow/Configuration.ini share/grimhollow/Graphics/Terrain.png \
            share/applications/grimhollow.desktop share/mime/packages/grimhollow.xml \
            share/icons/hicolor/48x48/apps/grimhollow.png share/man/man6/grimhollow.6.gz \
            share/metainfo/invalid.grimhollow.Grimhollow.metainfo.xml share/doc/grimhollow/README.md \
            share/doc/grimhollow/changelog.gz share/doc/grimhollow/copyright; do
  grep -qx "\./usr/$file" <<<"$contents" || fail "the package lacks /usr/$file"
done
! grep -q '/Save/\?$' <<<"$contents" || fail "the package ships a Save folder"
! grep -q '^\./usr/bin/' <<<"$contents" || fail "the package has /usr/bin"

if command -v lintian >/dev/null; then
  lintian "$package" >"$scratch/lintian.log" 2>&1 || true
  ! grep -q '^[EW]: ' "$scratch/lintian.log" || fail "lintian: $(grep '^[EW]: ' "$scratch/lintian.log")"
fi

root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root() { dpkg --root="$root" --force-depends --force-not-root --log=/dev/null "$@" >"$scratch/dpkg.log" 2>&1 ||
                fail "dpkg $*: $(cat "$scratch/dpkg.log")"; }
dpkg_root -i "$package"
[ -x "$root/usr/games/grimhollow" ] || fail "the program is not installed"
desktop-file-validate "$root/usr/share/applications/grimhollow.desktop" || fail "the installed desktop entry is not valid"
grep -qx "Exec=/usr/games/grimhollow %f" "$root/usr/share/applications/grimhollow.desktop" ||
  fail "the desktop entry does not start /usr/games/grimhollow: $(grep Exec "$root/usr/share/applications/grimhollow.desktop")"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 ||
    fail "the installed AppStream file is not valid: $(cat "$scratch/appstream.log")"
fi
dpkg_root -r grimhollow
left="$(find "$root" -path "$root/var" -prune -o -not -type d -print)"
[ -z "$left" ] || fail "files left after uninstalling: $left"
echo "$package: under /usr, depends on $depends; installs and uninstalls cleanly"
