#!/usr/bin/env bash
# The teacher's view at a district's size, on a throwaway cluster of this machine:
# LEARNERS learners with ANSWERS answers each (10,000 x 2,000 = 20 million by default),
# generated on the server as bench/classroomserver.sh does; 30 of them make the class
# "district", which the teacher tess reads. Runs tallybird_bench_classview as tess.
# usage: classview.sh BUILD_FOLDER [LEARNERS [ANSWERS]]
set -euo pipefail
build=${1:?"usage: $0 BUILD_FOLDER [LEARNERS [ANSWERS]]"}
learners=${2:-10000}
per=${3:-2000}
root=$(cd "$(dirname "$0")/.." && pwd)
cluster=$root/tests/support/pgcluster.sh

folder=$(bash "$cluster" start "$root/src/classroom/classroom.sql")
trap 'bash "$cluster" remove "$folder"' EXIT
sql() { bash "$cluster" psql "$folder" admin -At -c "$1"; }

loaded=$(date +%s)
sql "ALTER TABLE tallybird.answers DROP CONSTRAINT answers_pkey; DROP INDEX tallybird.answers_learner;
     DROP INDEX tallybird.answers_learner_states" >/dev/null
sql "INSERT INTO tallybird.answers(id, learner, at_utc, screen, language, number, typed, \"right\")
     SELECT gen_random_uuid(), 'l' || (g % $learners),
            timestamptz '2026-01-01' + g * interval '1 second',
            (ARRAY['learn-name', 'test-name', 'learn-number', 'test-number'])[1 + (g / $learners) % 4],
            (ARRAY['en', 'fr', 'de'])[1 + (g / $learners / 4) % 3],
            (g * 7 + g / $learners) % 101, 'x', (g / $learners) % 5 <> 0
     FROM generate_series(0, $learners::bigint * $per - 1) g" >/dev/null
sql "ALTER TABLE tallybird.answers ADD PRIMARY KEY (id)" >/dev/null
bash "$cluster" psql "$folder" admin -f "$root/src/classroom/classroom.sql" >/dev/null
sql "VACUUM ANALYZE tallybird.answers" >/dev/null
sql "DO \$\$ BEGIN FOR i IN 1..30 LOOP EXECUTE format('CREATE ROLE %I LOGIN', 'l' || i); END LOOP; END \$\$;
     SELECT tallybird.add_teacher('tess', 'district');
     SELECT tallybird.add_learner('l' || i, 'district') FROM generate_series(1, 30) i" >/dev/null
echo "loaded $(sql "SELECT count(*) FROM tallybird.answers") answers of $learners learners in $(($(date +%s) - loaded)) s;" \
  "table and indexes $(sql "SELECT pg_size_pretty(pg_total_relation_size('tallybird.answers'))")"

PGSERVICEFILE=$folder/pg_service.conf PGSYSCONFDIR=$folder PGUSER=tess QT_QPA_PLATFORM=offscreen \
  "$build/bench/tallybird_bench_classview" district
