# The program's translation catalogues: each one's name and the source folders lupdate
# collects its texts from. Read by the build (src/frontend) and by the catalogue check
# (tests/i18n), so both look at the same texts.
#
# mr415dk_cli: the core (model, link, the report), the command line, the software radio and the
#              web page (its catalogue is converted for the page when the page is built).
# mr415dk:     the window (its shared pieces, the form, the dialogs, tuning, the application).
set(MR_CATALOGUES mr415dk_cli mr415dk)
set(MR_CATALOGUE_mr415dk_cli_DIRS src/model src/config src/link src/print src/frontend src/cli sim web/core)
set(MR_CATALOGUE_mr415dk_DIRS src/desktop src/editor src/dialogs src/tuning src/app)
set(MR_CATALOGUE_LOCALES zh_CN en)
# The core marks its texts with MR_TR_NOOP(context, text) (model/TrNoop.h) instead of Qt's
# macro; the command-line tools translate with mr::Tr/TrUtf8(context, text)
# (frontend/Translations.h). No source locations: they would change with every edit and the
# texts are found by their context anyway.
set(MR_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=MR_TR_NOOP,translate+=Tr,translate+=TrUtf8 -locations none -silent -I src -I .
                       -disable-heuristic similartext -disable-heuristic number)
# Catalogues still being translated: the check leaves them out until they are complete. Take a
# catalogue off this list once its texts are all translated.
set(MR_CATALOGUES_IN_PROGRESS)
