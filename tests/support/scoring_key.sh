# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The scoring key from the texts' data file, and the score of thirty answers,
# for the end-to-end runs.

# Sets key to the thirty characters of text 10100, or ends the test.
load_scoring_key() {
    key=$(awk -F'\t' '$1 == 10100 {print $2}' "$1" | tr -d '\r')
    [[ ${#key} == 30 ]] || { echo "FAIL: no scoring key in $1"; exit 1; }
}

# The score of thirty answers (digits 1 to 5), from the base of 72 and the key.
score_of() {
    local answers=$1 score=72 n
    for ((n = 0; n < 30; n++)); do
        if [[ ${key:n:1} == + ]]; then
            score=$((score + ${answers:n:1}))
        else
            score=$((score - ${answers:n:1}))
        fi
    done
    echo "$score"
}
