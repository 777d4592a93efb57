# Installs the Debian packages a script needs, only those missing, after
# refreshing the package lists (once a run). Root only for installing: sudo
# when not root. Source this file from bash, then: install_missing PACKAGE...

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# missing_packages PACKAGE...: prints those of them not installed.
missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done
}

# install_packages PACKAGE...: installs them, all known to be missing.
package_lists_refreshed=
install_packages() {
    [ $# -gt 0 ] || return 0
    echo "Installing: $*"
    [ -n "$package_lists_refreshed" ] || as_root apt-get update
    package_lists_refreshed=1
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

install_missing() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    install_packages "${missing[@]}"
}
