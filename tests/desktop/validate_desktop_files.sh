#!/usr/bin/env bash
# validate_desktop_files.sh DESKTOP_ENTRY METAINFO
# Fails on any error, warning or hint of desktop-file-validate and on any
# error or warning of `appstreamcli validate`; exits 77 (skipped) when
# either tool is missing.
set -uo pipefail
entry=$1
metainfo=$2
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || exit 77

status=0
said=$(desktop-file-validate "$entry" 2>&1) || status=1
if [ -n "$said" ]; then
  echo "$said"
  status=1
fi
appstreamcli validate --no-net "$metainfo" || status=1
exit $status
