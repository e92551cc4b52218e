# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The scores of written-out answers, for the runs of the real program: read
# from scored_answers.txt, never summed here.

scored_answers_file="$(dirname "${BASH_SOURCE[0]}")/scored_answers.txt"

# The score of thirty answers (digits 1 to 5), or ends the test when the
# table does not have them.
score_of() {
    local score
    score=$(awk -v a="$1" '$1 == a {print $2}' "$scored_answers_file")
    [[ -n "$score" ]] || { echo "FAIL: the answers $1 are not in $scored_answers_file" >&2; exit 1; }
    echo "$score"
}

# The answers the table calls by the name, e.g. "assured throughout".
answers_named() {
    awk -v name="$1" '!/^#/ && substr($0, index($0, $3)) == name {print $1}' "$scored_answers_file"
}
