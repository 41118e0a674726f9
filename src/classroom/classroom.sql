-- Tallybird's classroom: every answer a learner's program keeps, in one place on the
-- school's PostgreSQL server, readable by the learner and by the teachers of the
-- learner's classes, nobody else. The server decides; the program is never trusted
-- with who it is or what it may see.
--
-- Run by the database's administrator, as many times as wanted (every statement is
-- safe to repeat):
--     psql -d tallybird -f /usr/share/tallybird/classroom.sql
-- then, per person:
--     CREATE ROLE ana LOGIN;       SELECT tallybird.add_learner('ana', '3b');
--     CREATE ROLE tess LOGIN;      SELECT tallybird.add_teacher('tess', '3b');

\set ON_ERROR_STOP on

BEGIN;

-- Two running copies of this file must not both make the roles.
DO $$
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('tallybird.classroom'));
END
$$;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tallybird_learner') THEN
        CREATE ROLE tallybird_learner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tallybird_teacher') THEN
        CREATE ROLE tallybird_teacher NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS tallybird;
REVOKE ALL ON SCHEMA tallybird FROM PUBLIC;
GRANT USAGE ON SCHEMA tallybird TO tallybird_learner, tallybird_teacher;

-- Which layout of these tables the server holds. A program that finds another one
-- keeps its answers waiting instead of writing into tables it does not know.
CREATE OR REPLACE FUNCTION tallybird.schema_version() RETURNS integer
    LANGUAGE sql IMMUTABLE
    AS 'SELECT 1';

-- One row per answer a program judged. A school's own reports may rely on these
-- column names. The learner is whoever logged in: the column's default fills it and
-- the insert policy refuses any other name.
CREATE TABLE IF NOT EXISTS tallybird.answers (
    id uuid PRIMARY KEY,
    learner name NOT NULL DEFAULT current_user,
    at_utc timestamptz NOT NULL,
    screen text NOT NULL CHECK (screen IN ('learn-name', 'test-name', 'learn-number', 'test-number')),
    language text NOT NULL DEFAULT 'en' CHECK (language ~ '^[a-z]{2}(_[A-Z]{2})?$'),
    number smallint NOT NULL CHECK (number BETWEEN 0 AND 100),
    typed text NOT NULL CHECK (length(typed) <= 1000),
    "right" boolean NOT NULL
);
-- One learner's record for one skill and language, and a class's learners one by one.
CREATE INDEX IF NOT EXISTS answers_learner ON tallybird.answers (learner, language, screen, at_utc);
-- A teacher's view of a class reads every answer of its learners: from this index alone,
-- without visiting the table's pages, where a learner's answers lie scattered among
-- everyone else's.
CREATE INDEX IF NOT EXISTS answers_learner_states ON tallybird.answers (learner)
    INCLUDE (language, screen, number, at_utc, "right");

CREATE TABLE IF NOT EXISTS tallybird.class_member (
    class text NOT NULL,
    learner name NOT NULL,
    PRIMARY KEY (class, learner)
);
CREATE INDEX IF NOT EXISTS class_member_learner ON tallybird.class_member (learner);

CREATE TABLE IF NOT EXISTS tallybird.class_teacher (
    class text NOT NULL,
    teacher name NOT NULL,
    PRIMARY KEY (class, teacher)
);
CREATE INDEX IF NOT EXISTS class_teacher_teacher ON tallybird.class_teacher (teacher);

-- An answer is a fact: nobody rewrites one, not even the tables' owner.
CREATE OR REPLACE FUNCTION tallybird.refuse_update() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    RAISE EXCEPTION 'an answer is never changed' USING ERRCODE = 'insufficient_privilege';
END
$$;
DROP TRIGGER IF EXISTS answers_never_updated ON tallybird.answers;
CREATE TRIGGER answers_never_updated BEFORE UPDATE ON tallybird.answers
    FOR EACH ROW EXECUTE FUNCTION tallybird.refuse_update();

ALTER TABLE tallybird.answers ENABLE ROW LEVEL SECURITY;
REVOKE ALL ON tallybird.answers FROM PUBLIC;
REVOKE ALL ON tallybird.class_member, tallybird.class_teacher FROM PUBLIC;
-- A teacher sees their own classes and those classes' learners, nothing else.
ALTER TABLE tallybird.class_member ENABLE ROW LEVEL SECURITY;
ALTER TABLE tallybird.class_teacher ENABLE ROW LEVEL SECURITY;
GRANT SELECT ON tallybird.class_member, tallybird.class_teacher TO tallybird_teacher;
DROP POLICY IF EXISTS teacher_reads_own ON tallybird.class_teacher;
CREATE POLICY teacher_reads_own ON tallybird.class_teacher FOR SELECT TO tallybird_teacher
    USING (teacher = current_user);
DROP POLICY IF EXISTS teacher_reads_members ON tallybird.class_member;
CREATE POLICY teacher_reads_members ON tallybird.class_member FOR SELECT TO tallybird_teacher
    USING (class IN (SELECT t.class FROM tallybird.class_teacher t WHERE t.teacher = current_user));
GRANT SELECT, INSERT, DELETE ON tallybird.answers TO tallybird_learner;
GRANT SELECT ON tallybird.answers TO tallybird_teacher;

DROP POLICY IF EXISTS learner_inserts_own ON tallybird.answers;
CREATE POLICY learner_inserts_own ON tallybird.answers FOR INSERT TO tallybird_learner
    WITH CHECK (learner = current_user);
DROP POLICY IF EXISTS learner_reads_own ON tallybird.answers;
CREATE POLICY learner_reads_own ON tallybird.answers FOR SELECT TO tallybird_learner
    USING (learner = current_user);
DROP POLICY IF EXISTS learner_deletes_own ON tallybird.answers;
CREATE POLICY learner_deletes_own ON tallybird.answers FOR DELETE TO tallybird_learner
    USING (learner = current_user);
DROP POLICY IF EXISTS teacher_reads_class ON tallybird.answers;
CREATE POLICY teacher_reads_class ON tallybird.answers FOR SELECT TO tallybird_teacher
    USING (learner IN (SELECT m.learner FROM tallybird.class_member m
                       JOIN tallybird.class_teacher t ON t.class = m.class
                       WHERE t.teacher = current_user));

-- What an administrator calls after CREATE ROLE ... LOGIN. The role must exist; the
-- names are quoted as identifiers, never pasted into a statement.
CREATE OR REPLACE FUNCTION tallybird.add_learner(role name, class text) RETURNS void
    LANGUAGE plpgsql
    SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = role) THEN
        RAISE EXCEPTION 'role "%" does not exist: CREATE ROLE % LOGIN first', role, quote_ident(role);
    END IF;
    EXECUTE format('GRANT tallybird_learner TO %I', role);
    INSERT INTO tallybird.class_member (class, learner) VALUES (class, role) ON CONFLICT DO NOTHING;
END
$$;

CREATE OR REPLACE FUNCTION tallybird.add_teacher(role name, class text) RETURNS void
    LANGUAGE plpgsql
    SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = role) THEN
        RAISE EXCEPTION 'role "%" does not exist: CREATE ROLE % LOGIN first', role, quote_ident(role);
    END IF;
    EXECUTE format('GRANT tallybird_teacher TO %I', role);
    INSERT INTO tallybird.class_teacher (class, teacher) VALUES (class, role) ON CONFLICT DO NOTHING;
END
$$;
REVOKE ALL ON FUNCTION tallybird.add_learner(name, text), tallybird.add_teacher(name, text) FROM PUBLIC;

COMMIT;
