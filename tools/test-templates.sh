# Sourced by the test and benchmark runners. The test databases of a run are copies
# of templates (the schema, the shared fixture) that the first process to need one
# builds and the others copy (data/testing/TestDatabase.h). new_template_folder
# makes the run's folder for them (CORVALT_TEST_TEMPLATES); drop_template_folder
# removes it with its files and, on a server, the template databases it records.
new_template_folder() {
  CORVALT_TEST_TEMPLATES=$(mktemp -d "${TMPDIR:-/tmp}/corvalt-templates.XXXXXX")
  export CORVALT_TEST_TEMPLATES
}
drop_template_folder() {
  [ -n "${CORVALT_TEST_TEMPLATES:-}" ] || return 0
  if [ -n "${CORVALT_TEST_PG:-}" ] && command -v psql > /dev/null; then
    local record
    for record in "$CORVALT_TEST_TEMPLATES"/*.pg; do
      [ -e "$record" ] || continue
      psql "$CORVALT_TEST_PG" -qXc "DROP DATABASE IF EXISTS $(head -n 1 "$record") WITH (FORCE)" > /dev/null 2>&1 || true
    done
  fi
  rm -rf "$CORVALT_TEST_TEMPLATES"
  unset CORVALT_TEST_TEMPLATES
}
