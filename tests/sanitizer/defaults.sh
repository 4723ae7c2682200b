#!/usr/bin/env bash
# Usage: defaults.sh PROGRAM… Checks that each sanitized program carries its built-in sanitizer
# defaults when it is started with no settings of its own.
set -uo pipefail
status=0
for program in "$@"; do
    flags=$(ASAN_OPTIONS=help=1 "$program" --help 2>&1 </dev/null)
    if ! grep -A1 -w intercept_tls_get_addr <<<"$flags" | grep -q 'Current Value: false'; then
        echo "$program: intercepts __tls_get_addr" >&2
        status=1
    fi
done
exit $status
