#pragma once

#include "support/pgcluster.h"
#include "support/skiporfail.h"

// In a test slot: starts `cluster` and names it as libpq's service "tallybird"; a skip
// where PostgreSQL is not installed (a failure under CI=true), a failure where it does not start.
#define START_PG_CLUSTER(cluster)                                 \
    do {                                                          \
        switch ((cluster).start()) {                              \
        case PgCluster::Started::NotInstalled:                    \
            SKIP_OR_FAIL_UNDER_CI(qPrintable((cluster).error())); \
        case PgCluster::Started::Failed:                          \
            QFAIL(qPrintable((cluster).error()));                 \
        case PgCluster::Started::Yes:                             \
            break;                                                \
        }                                                         \
        (cluster).nameAsService();                                \
    } while (false)
