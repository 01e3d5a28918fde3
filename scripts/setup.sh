#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run Tarvenor.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev
  qt6-speech-dev qt6-speech-flite-plugin
  qt6-multimedia-dev gstreamer1.0-plugins-good
  libsqlite3-dev sqlite3
  libhunspell-dev hunspell-en-us
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  poppler-utils
  xvfb xauth
)

# The package manager's locks. Unattended upgrades or a software centre often
# hold them for a minute or two, so a held lock is waited for, not a failure.
read -r -a lock_files <<<"${TARVENOR_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
lock_wait="${TARVENOR_LOCK_WAIT:-600}"

# The first lock file that some process holds, by its device and inode as
# /proc/locks lists them (dpkg's own locks are fcntl locks, which flock cannot see).
held_lock() {
  local f dev ino key
  for f in "${lock_files[@]}"; do
    [ -e "$f" ] || continue
    read -r dev ino < <(stat -L -c '%d %i' "$f")
    key=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$ino")
    if awk -v key="$key" '{ for (i = 1; i <= NF; i++) if ($i == key) found = 1 } END { exit !found }' /proc/locks; then
      echo "$f"
      return 0
    fi
  done
  return 1
}

wait_for_package_manager() {
  local holder waited=0
  while holder=$(held_lock); do
    if ((waited == 0)); then
      echo "Waiting up to ${lock_wait} s for another package manager to release $holder ..."
    fi
    if ((waited >= lock_wait)); then
      echo "setup.sh: the package manager is still busy after ${lock_wait} s ($holder is held); run scripts/setup.sh again when it has finished." >&2
      exit 1
    fi
    sleep 1
    waited=$((waited + 1))
  done
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup.sh: packages are missing and there is no sudo; as root run: apt-get update && apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  wait_for_package_manager
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" update -qq
  wait_for_package_manager
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -qq "${missing[@]}" >/dev/null
fi
