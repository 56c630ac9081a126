#!/usr/bin/env bash
# The layering check over small trees of its own: each case plants one
# include in a fresh tree and expects the check to pass or to name the file,
# its line and the folder it may not use.
#
#   bash tests/scripts/capas.sh <scripts/capas>
set -uo pipefail
CAPAS=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fallos=0

# file | its line 2 | expected: "" (passes) or the report line
casos=(
  'core/Pieza.h|#include "model/building/Edificio.h"|core/Pieza.h:2: includes model/, which core/ may not use'
  'library/Lista.cpp|  #  include "model/Modelo.h"|library/Lista.cpp:2: includes model/, which library/ may not use'
  'editors/Vista3D.h|#include "app/VentanaPrincipal.h"|editors/Vista3D.h:2: includes app/, which editors/ may not use'
  'results/Arbol.cpp|#include "app/VentanaPrincipal.h"|results/Arbol.cpp:2: includes app/, which results/ may not use'
  'engine/run/Ejecucion.cpp|#include "model/building/Edificio.h"|engine/run/Ejecucion.cpp:2: includes model/, which engine/ may not use'
  'platform/Avisos.cpp|#include "core/Error.h"|platform/Avisos.cpp:2: includes core/, which platform/ may not use'
  'nuevo/Algo.cpp|#include "core/Error.h"|nuevo/: a folder with sources that the layering check does not know'
  'hvac/systems/Sistema.cpp|#include "report/PDF.h"|hvac/systems/Sistema.cpp:2: includes report/, which hvac/ may not use'
  'results/Arbol.cpp|#include "results/forms/TforResEdificio.h"|results/Arbol.cpp:2: includes results/forms/, which results/ may not use'
  'results/groups/Grupo.h|#include "results/forms/groups/Forma.h"|results/groups/Grupo.h:2: includes results/forms/, which results/ may not use'
  'hvac/driver/Motor.cpp|#include "hvac/editor/vistaGeneral.h"|hvac/driver/Motor.cpp:2: includes hvac/editor/, which hvac/ may not use'
  'hvac/certificacion/Nota.cpp|#include "hvac/certificacion/vista/TforResultadosVM.h"|hvac/certificacion/Nota.cpp:2: includes hvac/certificacion/vista/, which hvac/ may not use'
  'editors/escena3d/Escena.cpp|#include "editors/vista3d/Editor3D.h"|editors/escena3d/Escena.cpp:2: includes editors/vista3d/, which editors/escena3d/ may not use'
  'editors/vista3d/Editor3D.cpp|#include "editors/plan2d/EditorPlanta.h"|editors/vista3d/Editor3D.cpp:2: includes editors/plan2d/, which editors/vista3d/ may not use'
  'editors/Ventanas.h|#include "editors/dialogos/Nombre.h"|editors/Ventanas.h:2: includes editors/dialogos/, which editors/ may not use'
  'results/forms/Arbol.cpp|#include "results/compliance/Veredicto.h"|'
  'hvac/editor/Panel.cpp|#include "hvac/certificacion/vista/TforResultadosVM.h"|'
  'editors/project/Opciones.cpp|#include "editors/vista3d/Vista3D.h"|'
  'editors/vista3d/Editor3D.cpp|#include "editors/escena3d/Vedificio.h"|'
  'app/Resultados.cpp|#include "results/forms/TforResEdificio.h"|'
  'report/Resumen.cpp|#include "hvac/library/bdTablas.h"|'
  'app/VentanaPrincipal.cpp|#include "editors/Ventanas.h"|'
  'app/Resultados.cpp|#include "results/Resultados.h"|'
  'editors/Vista3D.cpp|#include "results/Resultados.h"|'
  'editors/plan2d/Comandos.cpp|#include "editing/Plantas.h"|'
  'editing/Plantas.cpp|#include "project/Proyecto.h"|'
  'editing/Plantas.cpp|#include "editors/vista3d/Editor3D.h"|editing/Plantas.cpp:2: includes editors/, which editing/ may not use'
  'editing/Ventanas.cpp|#include "results/Resultados.h"|editing/Ventanas.cpp:2: includes results/, which editing/ may not use'
  'model/Muro.cpp|#include <QString>|'
  'tests/app/Prueba.cpp|#include "app/VentanaPrincipal.h"|'
)
for caso in "${casos[@]}"; do
  IFS='|' read -r fichero linea esperado <<<"$caso"
  raiz="$TMP/arbol"
  rm -rf "$raiz"
  mkdir -p "$raiz/$(dirname "$fichero")" "$raiz/core"
  printf '#include "platform/Avisos.h"\n' >"$raiz/core/Base.h"
  printf '// a planted file\n%s\n' "$linea" >"$raiz/$fichero"
  salida=$(bash "$CAPAS" "$raiz")
  codigo=$?
  if [ -z "$esperado" ]; then
    [ "$codigo" = 0 ] || { echo "FAIL $fichero ($linea): refused: $salida"; fallos=1; }
  else
    [ "$codigo" = 1 ] && [ "$salida" = "$esperado" ] ||
      { echo "FAIL $fichero ($linea): exit $codigo, said: $salida"; fallos=1; }
  fi
done
[ "$fallos" = 0 ] && echo "every planted include was judged as expected"
exit "$fallos"
