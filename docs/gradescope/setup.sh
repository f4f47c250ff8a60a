#!/usr/bin/env bash
# Gradescope runs this once, as root, when it builds the autograder's image.
#
# Zip this file with run_autograder (both at the top of the zip) and upload
# it as the assignment's autograder, after setting the two values below:
# where deque-check's sources are, and the commit to build, a full commit id
# rather than a branch, so that what grades is what you read.
set -euo pipefail

DEQUE_CHECK_REPOSITORY=${DEQUE_CHECK_REPOSITORY:-https://github.com/YOUR-COURSE/deque.git}
DEQUE_CHECK_COMMIT=${DEQUE_CHECK_COMMIT:-0000000000000000000000000000000000000000}

apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    ca-certificates git cmake g++ gettext bubblewrap
fonte=$(mktemp -d)
git clone --quiet "$DEQUE_CHECK_REPOSITORY" "$fonte"
git -C "$fonte" checkout --quiet --detach "$DEQUE_CHECK_COMMIT"
cmake -S "$fonte" -B "$fonte/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$fonte/build" --parallel "$(nproc)"
# deque-check with the files it builds modules with, and its catalogs.
cmake --install "$fonte/build" --prefix /usr/local
