#!/usr/bin/env bash
# Every function of the bank layer that gives something back says so to the
# compiler: its outcome (rows or a refusal, a write done or refused) cannot be
# dropped unread, as the build's warnings are errors. Checked: the functions
# of the data namespace, and the members that run a statement on a
# connection, a record set or a transaction. A function whose result may be
# dropped is listed below with the reason.
set -uo pipefail
root="${1:?source folder}"

# Results a caller may leave: a connection made only to be at hand later.
may_drop='\bconnectBankQuietly\('
# The members that run a statement or read rows.
members='\b(SQLSelect[A-Za-z]*|SQLExecute|SQLEach|InsertRecord|Connect|ConnectBank|othersVersion|Update|DeleteRecord|commit|read)\('

missing=$(
  {
    grep -nE '^[A-Za-z_].*[A-Za-z0-9_>&*] +[A-Za-z_][A-Za-z0-9_]*\(' "$root"/data/*.h |
      grep -vE ':[0-9]+:(void|struct|class|namespace|using|template|enum|#)\b'
    grep -nE "^ +[A-Za-z_][^(]*[A-Za-z0-9_>&*] +$members" "$root"/data/*.h |
      grep -vE ':[0-9]+: *(void|//|return)\b'
  } | grep -vE ':[0-9]+: *\[\[nodiscard\]\]' | grep -vE "$may_drop"
)
if [[ -n "$missing" ]]; then
  echo "FAIL: these functions of the bank layer give a result that may be dropped unread; mark them [[nodiscard]]:"
  echo "$missing"
  exit 1
fi
echo "every result of the bank layer is looked at"
