#include "model/conditions/LibreriaCondiciones.h"

#include <sys/stat.h>

#include <vector>

#include "core/LeerBDL.h"
#include "core/RevisionTexto.h"
#include "core/Vocabulario.h"
#include "library/bdLibreria.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Ficheros.h"

namespace condiciones {

std::string leerLibreriaEstandar(const std::string& ruta) {
  if (ruta.empty() || !plataforma::existeFichero(ruta)) return "El fichero " + ruta + " no existe.\n";
  // Too large a file is refused before it is read whole.
  if (struct stat st {}; ::stat(plataforma::rutaParaLeer(ruta).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                         static_cast<unsigned long long>(st.st_size) > kMayorLibreria)
    return "El fichero " + ruta + " ocupa " + std::to_string(st.st_size >> 20) + " MB, más de los " +
           std::to_string(kMayorLibreria >> 20) + " MB que se admiten: no se lee.\n";
  std::string texto;
  if (!plataforma::leerTexto(ruta, texto)) return "No se puede abrir el fichero: " + ruta + ".\n";
  // A library that is no text or was cut is not read; one whose records or
  // values could not all be taken is read and says which, with their lines.
  std::string problema = revision::comprobarTexto(ruta, texto);
  if (problema.empty()) problema = revision::comprobarCompleto(ruta, texto);
  if (!problema.empty()) return problema;
  LeerBDL lector = LeerBDL::desdeTexto(texto);
  // A record of a kind the library does not hold, or a key its kind does not
  // have, would be passed over without a word (a misspelt key leaves its
  // default): each is listed with its line, the rest is read.
  std::vector<std::string> faltan;
  for (const vocabulario::Hallazgo& h : vocabulario::revisar(texto, vocabulario::Lector::Libreria, kMayorLista))
    faltan.push_back(vocabulario::nota(h));
  {
    // Read afresh (after another language's, none of its own is taken for a
    // repeated record).
    bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->vaciar();
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->vaciar();
    revision::LecturaVigilada vigilada;
    bdHorariosSemanales::dameInstancia(bdLibreria::kEstandar)->leerBDL(&lector);
    bdHorariosDiarios::dameInstancia(bdLibreria::kEstandar)->leerBDL(&lector);
    bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->leerBDL(&lector);
    bdHorariosSemanales::dameInstancia(bdLibreria::kEstandar)->liberar();
    bdHorariosDiarios::dameInstancia(bdLibreria::kEstandar)->liberar();
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->leerBDL(&lector);
    for (std::string& f : vigilada.faltas(texto)) faltan.push_back(std::move(f));
  }
  if (faltan.empty()) return {};
  std::string aviso = "El fichero " + ruta + " no se ha leído entero:";
  for (const std::string& f : faltan) aviso += "\n" + f;
  return aviso;
}

}  // namespace condiciones
