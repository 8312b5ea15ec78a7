#!/usr/bin/env bash
# Checks that includes between the folders of src/ point one way: a file may include its own
# layer and the layers below it, never one above.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

layers=(platform ui services screens calculator info exercises app main)

rank() {
    local i
    for i in "${!layers[@]}"; do
        [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
    done
    echo -1
}

status=0
while IFS= read -r file; do
    rel=${file#"$src"/}
    own=${rel%%/*}
    [[ $rel == main.cpp ]] && own=main
    own_rank=$(rank "$own")
    if ((own_rank < 0)); then
        echo "$rel: lies in no known layer"
        status=1
        continue
    fi
    while IFS= read -r target; do
        used=${target%%/*}
        used_rank=$(rank "$used")
        ((used_rank < 0)) && continue
        if ((used_rank > own_rank)); then
            echo "$rel includes $target: $own may not include $used"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

((status == 0)) && echo "includes point one way: ${layers[*]}"
exit $status
