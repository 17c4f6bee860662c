#!/usr/bin/env bash
# package_test.sh CMAKE BUILD_DIR HOST_SOURCE_DIR CXX PKG_CONFIG GENERATOR [LAUNCHER]
#
# Installs the built library into a temporary prefix (the install copies; it builds nothing),
# then copies the host's sources out of the source tree and builds and runs the host twice:
# through find_package(QorSdk CONFIG) and through a plain compiler line from pkg-config.
set -euo pipefail
cmake_command=$1 build_dir=$2 host_source=$3 cxx=$4 pkg_config=$5 generator=$6 launcher=${7:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/qorsdk-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

"$cmake_command" --install "$build_dir" --prefix "$prefix" > "$work/install.log" \
  || { cat "$work/install.log"; exit 1; }
test -f "$prefix/include/qorsdk/sdk/IosQorSdk.h"

cp -r "$host_source" "$work/host"

echo "== find_package"
"$cmake_command" -S "$work/host" -B "$work/cmake-build" -G "$generator" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_PREFIX_PATH="$prefix" > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
"$cmake_command" --build "$work/cmake-build"
mkdir "$work/data-cmake"
"$work/cmake-build/package_host" "$work/data-cmake"

echo "== pkg-config"
pc_dir=$(dirname "$(find "$prefix" -name qorsdk.pc)")
export PKG_CONFIG_PATH=$pc_dir
read -r -a cflags <<< "$("$pkg_config" --cflags qorsdk)"
read -r -a libs <<< "$("$pkg_config" --static --libs qorsdk)"
echo "$cxx -std=c++20 package_host.cpp ${cflags[*]} ${libs[*]}"
$launcher "$cxx" -std=c++20 "$work/host/package_host.cpp" "${cflags[@]}" "${libs[@]}" -o "$work/package_host_pc"
mkdir "$work/data-pc"
"$work/package_host_pc" "$work/data-pc"
