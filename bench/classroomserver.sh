#!/usr/bin/env bash
# The school's server at a district's size, on a throwaway cluster of this machine with
# durable commits: LEARNERS learners with ANSWERS answers each (10,000 x 2,000 = 20
# million by default), generated on the server. Measures, as the learner's own role
# through row-level security, the median time of inserting one answer and of reading one
# learner's record for one skill and language, each against the floor of a bare
# "SELECT 1" round trip (reading) and of a durable one-row commit (inserting) in the
# same run; and the database's size per million answers.
# usage: classroomserver.sh [LEARNERS [ANSWERS]]
set -euo pipefail
learners=${1:-10000}
per=${2:-2000}
root=$(cd "$(dirname "$0")/.." && pwd)
cluster=$root/tests/support/pgcluster.sh
pgbench=/usr/lib/postgresql/15/bin/pgbench
runs=500

export PGCLUSTER_FSYNC=on
folder=$(bash "$cluster" start "$root/src/classroom/classroom.sql")
work=$(mktemp -d)
trap 'bash "$cluster" remove "$folder"; rm -rf "$work"' EXIT
sql() { bash "$cluster" psql "$folder" admin -At -c "$1"; }

# Loaded without the indexes, which are then built as classroom.sql builds them. The
# learners' answers interleave in time, as a district's do; "ana" is one of them.
loaded=$(date +%s)
sql "ALTER TABLE tallybird.answers DROP CONSTRAINT answers_pkey; DROP INDEX tallybird.answers_learner" >/dev/null
sql "INSERT INTO tallybird.answers(id, learner, at_utc, screen, language, number, typed, \"right\")
     SELECT gen_random_uuid(),
            CASE WHEN g % $learners = 0 THEN 'ana' ELSE 'l' || (g % $learners) END,
            timestamptz '2026-01-01' + g * interval '1 second',
            (ARRAY['learn-name', 'test-name', 'learn-number', 'test-number'])[1 + (g / $learners) % 4],
            (ARRAY['en', 'fr', 'de'])[1 + (g / $learners / 4) % 3],
            g % 101, (g % 101)::text, g % 3 <> 0
     FROM generate_series(0, $learners::bigint * $per - 1) g" >/dev/null
sql "ALTER TABLE tallybird.answers ADD PRIMARY KEY (id)" >/dev/null
bash "$cluster" psql "$folder" admin -f "$root/src/classroom/classroom.sql" >/dev/null
sql "VACUUM ANALYZE tallybird.answers" >/dev/null
rows=$(sql "SELECT count(*) FROM tallybird.answers")
bytes=$(sql "SELECT pg_total_relation_size('tallybird.answers')")
echo "loaded $rows answers of $learners learners in $(($(date +%s) - loaded)) s"

cat >"$work/floor.sql" <<'SQL'
SELECT 1;
SQL
# The cost of a durable commit on this disk: one row into a table with nothing on it.
sql "CREATE TABLE public.commit_floor(n integer); GRANT INSERT ON public.commit_floor TO ana" >/dev/null
cat >"$work/commit.sql" <<'SQL'
INSERT INTO public.commit_floor VALUES (1);
SQL
cat >"$work/insert.sql" <<'SQL'
\set n random(0, 100)
INSERT INTO tallybird.answers(id, at_utc, screen, language, number, typed, "right")
VALUES (gen_random_uuid(), now(), 'test-name', 'en', :n, 'x', true) ON CONFLICT (id) DO NOTHING;
SQL
cat >"$work/record.sql" <<'SQL'
SELECT number, count(*), count(*) FILTER (WHERE "right"), max(at_utc)
FROM tallybird.answers
WHERE learner = current_user AND language = 'fr' AND screen IN ('learn-name', 'test-name')
GROUP BY number;
SQL

# Median time per transaction in ms, from pgbench's log of one client's transactions
# one after another: the gaps between their completion times (its fifth and sixth
# columns; its own latency column is too coarse here to tell sub-millisecond times).
median_ms() {
  local name=$1
  (cd "$work" && "$pgbench" -n -h "$folder" -p 5432 -U ana -d tallybird -c 1 -t "$runs" \
    -f "$name.sql" -l --log-prefix="$name" >/dev/null 2>&1)
  cat "$work/$name".* | awk '{t = $5 * 1000000 + $6; if (NR > 1) print t - last; last = t}' | sort -n |
    awk '{v[NR] = $1} END {printf "%.3f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}'
}
floor=$(median_ms floor)
commit=$(median_ms commit)
insert=$(median_ms insert)
record=$(median_ms record)
echo "median of $runs, as the learner's role (ms)"
printf "  round trip, SELECT 1 (floor)           %8s\n" "$floor"
printf "  a durable commit of a bare row (floor) %8s\n" "$commit"
printf "  inserting one answer                   %8s   ratio to the commit %s   (target: < 5 ms)\n" "$insert" \
  "$(awk -v a="$insert" -v b="$commit" 'BEGIN {printf "%.2f", a / b}')"
printf "  one learner's record, skill, language  %8s   ratio %s   (target: < 5 ms)\n" "$record" \
  "$(awk -v a="$record" -v b="$floor" 'BEGIN {printf "%.1f", a / b}')"
awk -v b="$bytes" -v r="$rows" 'BEGIN {printf "  size: %.1f MB per million answers (table and indexes)\n", b / 1048576 / (r / 1e6)}'
