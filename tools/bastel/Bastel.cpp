#include "tools/bastel/Bastel.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "platform/EscrituraEntera.h"
#include "platform/Ficheros.h"
#include "tools/bastel/EdificioReferencia.h"

namespace bastel {

namespace {

struct Fallo {
  std::string texto;
};

std::string leerFichero(const std::string& ruta) {
  std::string t;
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, t))
    throw Fallo{"No se encuentra el fichero " + ruta};
  return t;
}

// The film coefficients as the engine takes them from its defaults (HREXT,
// when missing, is the engine's own 4.63).
Peliculas peliculasDe(const std::string& ruta) {
  if (!plataforma::buscarFichero(ruta)) throw Fallo{"No se encuentra el fichero " + ruta};
  const LeerBDL d(ruta);
  Peliculas p;
  d.leerReal("HCEXT", p.hcext);
  d.leerReal("HREXT", p.hrext);
  d.leerReal("HCINT", p.hcint);
  d.leerReal("HRINT", p.hrint);
  return p;
}

// The Spanish rules, as the engine decides them: reference longitude of the
// input (or of the defaults) between -30 and 30 degrees.
bool reglasEspanolas(const std::string& entrada, const std::string& defectos) {
  float longitud = 0.0f;
  if (LeerBDL::desdeTexto(entrada).leerReal("LONGITUD-DE-REFERENCIA", longitud) != 0)
    LeerBDL(defectos).leerReal("LONGITUD-DE-REFERENCIA", longitud);
  return longitud >= -30.0f && longitud <= 30.0f;
}

// A text file of the installation (Windows-1252, CR LF), written whole.
bool escribirEntero(const std::string& ruta, const std::string& texto) {
  return plataforma::escribirEntero(
      ruta, [&](const std::string& junto) { return plataforma::escribirTexto(junto, texto); }, false);
}

}  // namespace

int ejecutar(const std::vector<std::string>& palabras) {
  const std::string carpeta = std::filesystem::current_path().string();
  if (!plataforma::buscarFichero(carpeta + "/config.ini")) {
    std::cerr << "bastel: no hay config.ini en " << carpeta << "\n";
    return 1;
  }
  const Directorios& dir = *Directorios::dameInstanciaEn(carpeta);
  // A configuration that is none (a folder outside the installation among
  // them) has said why: nothing is read or written.
  if (!dir.estaCargado()) return 1;
  // Run beside another calculation, it is given a temporary folder of its
  // own for its error log.
  const char* propia = std::getenv("VATRO_TEMPORAL");
  const std::string temporal = propia && *propia ? std::string(propia) : dir.dameRutaTemporal();
  const std::string rutaError =
      propia && *propia ? (std::filesystem::path(propia) / "Error.log").string() : dir.dameRutaTemporal("Error.log");
  try {
    if (palabras.size() < 5)
      throw Fallo{"Bastel necesita cinco palabras: entrada, tabla de elementos, salida, zona climática y tablas"};
    // The file words name a file of their folder, never a path: the output
    // stays in the data folder, the inputs are the installation's.
    const std::pair<std::size_t, const char*> ficheros[] = {
        {0, "entrada"}, {1, "tabla de elementos"}, {2, "salida"}, {4, "tablas"}};
    for (const auto& [i, que] : ficheros) {
      const std::string& p = palabras[i];
      if (p.empty() || p == "." || p == ".." || p.find_first_of("/\\:") != std::string::npos)
        throw Fallo{std::string("La palabra de ") + que + " debe ser un nombre de fichero: \"" + p + "\""};
    }
    const std::string rutaEntrada = dir.dameRutaDatos(palabras[0]);
    const std::string rutaTabla = dir.dameRutaResultados(palabras[1]);
    const std::string rutaSalida = dir.dameRutaDatos(palabras[2]);
    const std::string& zona = palabras[3];
    const std::string rutaTablas = dir.dameRutaLibreria(palabras[4]);
    const std::string rutaDefectos = dir.dameRutaLibreria("defectos.inp");

    const std::string entrada = leerFichero(rutaEntrada);
    std::string error;
    const auto tabla = TablaLeida::leer(leerFichero(rutaTabla), error);
    if (!tabla) throw Fallo{"La tabla de elementos " + rutaTabla + " no se puede leer: " + error};
    const Peliculas peliculas = peliculasDe(rutaDefectos);
    const auto limites = leerLimites(rutaTablas, zona, reglasEspanolas(entrada, rutaDefectos), error);
    if (!limites) throw Fallo{error};

    std::optional<FicheroRegistros> catalogo;
    const std::string rutaCatalogo = dir.dameRutaLibreria("BDCatalogo.bdc");
    if (plataforma::buscarFichero(rutaCatalogo)) catalogo.emplace(leerFichero(rutaCatalogo));

    const auto referencia = construirReferencia(FicheroRegistros(entrada), catalogo ? &*catalogo : nullptr, *tabla,
                                                *limites, peliculas, error);
    if (!referencia) throw Fallo{error};
    // Written beside its name and put in place once whole: a run killed
    // meanwhile leaves the earlier output as it was.
    if (!escribirEntero(rutaSalida, referencia->texto)) throw Fallo{"No se puede escribir el fichero " + rutaSalida};
    return 0;
  } catch (const Fallo& f) {
    std::cerr << "bastel: " << f.texto << "\n";
    std::filesystem::create_directories(plataforma::rutaLocal(temporal));
    escribirEntero(rutaError, f.texto + "\n");
    return 1;
  }
}

}  // namespace bastel
