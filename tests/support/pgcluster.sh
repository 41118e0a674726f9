#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster for the classroom's tests: made in a new temporary
# folder, listening only on a Unix socket there, run by an unprivileged user (the
# caller, or "nobody" when the caller is root, since the server refuses to run as root).
# No system service, port or file outside the folder is touched.
#
#   pgcluster.sh start SQL_FILE       makes and starts a cluster, prints its folder:
#                                     database "tallybird" with SQL_FILE run in it,
#                                     learners ana and ben (class 3b), cara (class 4a),
#                                     teacher tess (class 3b); service file
#                                     FOLDER/pg_service.conf names it as "tallybird"
#   pgcluster.sh stop FOLDER          stops the server, keeps the cluster
#   pgcluster.sh resume FOLDER        starts it again (nothing to do if it runs)
#   pgcluster.sh remove FOLDER        stops it and removes the folder
#   pgcluster.sh psql FOLDER ROLE ... psql on the cluster's database as ROLE
#
# Every role logs in without a password on the cluster's own socket ("trust"): the
# tests play each person by the role name they connect as.
# PGCLUSTER_FSYNC=on makes every commit durable, as on a real server (off by default:
# the tests need no durability, and run faster without it).
# Exit status 3: PostgreSQL 15 is not installed here.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
port=5432

die() {
  echo "pgcluster: $*" >&2
  exit 1
}

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

# Only the folder's socket; every connection logged, so that a test can tell that none came.
server_options() {
  echo "-c listen_addresses='' -c unix_socket_directories='$1' -p $port -c fsync=${PGCLUSTER_FSYNC:-off} -c log_connections=on"
}

check_folder() {
  [[ -n "${1:-}" && -f "$1/pg_service.conf" && -d "$1/data" ]] || die "not a cluster folder: ${1:-}"
}

run_psql() {
  local folder=$1 role=$2
  shift 2
  PGSERVICEFILE=/dev/null PGSYSCONFDIR=/nonexistent PGOPTIONS="-c client_min_messages=warning" \
    "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$folder" -p "$port" -U "$role" -d tallybird "$@"
}

case "${1:-}" in
start)
  sql=${2:?"usage: $0 start SQL_FILE"}
  [[ -f "$sql" ]] || die "no such file: $sql"
  [[ -x "$bin/initdb" && -x "$bin/pg_ctl" && -x "$bin/psql" ]] || {
    echo "pgcluster: PostgreSQL 15 is not installed ($bin)" >&2
    exit 3
  }
  folder=$(mktemp -d "${TMPDIR:-/tmp}/tallybird-pg.XXXXXX")
  chmod 755 "$folder"
  [[ $(id -u) -eq 0 ]] && chown nobody: "$folder"
  as_owner "$bin/initdb" -D "$folder/data" -U admin -A trust --no-sync -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
    die "initdb failed: $(tail -3 "$folder/initdb.log")"
  as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "$(server_options "$folder")" start >/dev/null ||
    die "the server did not start: $(tail -3 "$folder/server.log")"
  run_psql "$folder" admin -d postgres -c "CREATE DATABASE tallybird" >/dev/null
  run_psql "$folder" admin -f "$sql" >/dev/null
  run_psql "$folder" admin >/dev/null <<'SQL'
CREATE ROLE ana LOGIN;  SELECT tallybird.add_learner('ana', '3b');
CREATE ROLE ben LOGIN;  SELECT tallybird.add_learner('ben', '3b');
CREATE ROLE cara LOGIN; SELECT tallybird.add_learner('cara', '4a');
CREATE ROLE tess LOGIN; SELECT tallybird.add_teacher('tess', '3b');
SQL
  cat >"$folder/pg_service.conf" <<EOF
[tallybird]
host=$folder
port=$port
dbname=tallybird
EOF
  chmod 644 "$folder/pg_service.conf"
  echo "$folder"
  ;;
stop)
  check_folder "${2:-}"
  as_owner "$bin/pg_ctl" -D "$2/data" -m fast -w stop >/dev/null
  ;;
resume)
  check_folder "${2:-}"
  as_owner "$bin/pg_ctl" -D "$2/data" status >/dev/null 2>&1 && exit 0 # already running
  as_owner "$bin/pg_ctl" -D "$2/data" -l "$2/server.log" -w -t 60 \
    -o "$(server_options "$2")" start >/dev/null
  ;;
remove)
  check_folder "${2:-}"
  as_owner "$bin/pg_ctl" -D "$2/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf -- "$2"
  ;;
psql)
  check_folder "${2:-}"
  [[ -n "${3:-}" ]] || die "usage: $0 psql FOLDER ROLE [psql arguments]"
  folder=$2 role=$3
  shift 3
  run_psql "$folder" "$role" "$@"
  ;;
*)
  echo "usage: $0 start SQL_FILE | stop FOLDER | resume FOLDER | remove FOLDER | psql FOLDER ROLE ..." >&2
  exit 2
  ;;
esac
