#include "engine/run/Ejecucion.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>
#include <iostream>

#include "core/Error.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/Directorios.h"
#include "engine/building/BalanceZona.h"
#include "engine/building/Edificio.h"
#include "engine/envelope/SeriesDerivadas.h"
#include "engine/envelope/SolucionesGuardadas.h"
#include "engine/solar/Excitacion.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/climate/Meteo.h"
#include "engine/output/PostproNBE.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EscrituraCompleta.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/building/Resultados.h"
#include "engine/building/RespuestasGuardadas.h"
#include "engine/output/TablaElementos.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/input/Vocabulario.h"
#include "platform/Ficheros.h"

namespace motor {

namespace fs = std::filesystem;

namespace {

// A message of the catalogue as one line.
std::string textoMensaje(int codigo, const std::string& detalle) {
  std::string texto = Error::componerErrorMotor(codigo, detalle).texto;
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
  return texto;
}

void avisarConsola(const std::string& texto) { std::cerr << "ravix: " << texto << std::endl; }

// The objects of one run, made by the driver in a fixed order and destroyed
// in the reverse one (the members' order); the context points at each one
// once it exists.
struct ObjetosEjecucion {
  // The temporary folder held for this run (see reservarCarpeta); -1 when
  // none is held.
  int carpetaReservada = -1;
  std::unique_ptr<Directorios> directorios;
  EstadoEjecucion estado;
  ContextoEjecucion contexto;
  // The results waiting to be put in place at the run's end; what is left
  // of them when the run stops is removed.
  SalidasPendientes salidas;
  SeriesDerivadas seriesDerivadas;
  SolucionesGuardadas solucionesGuardadas;
  std::unique_ptr<LeerBDL> lectorEntrada;
  std::unique_ptr<Global2> global2;
  std::unique_ptr<ValoresPorDefecto> defectos;
  std::unique_ptr<Resultados> resultados;
  std::unique_ptr<Excitacion> excitacion;
  std::unique_ptr<ListaSchedule> listaSchedules;
  std::unique_ptr<Edificio> edificio;
  std::unique_ptr<CondicionesPolutantes> contaminantes;
  RespuestasGuardadas respuestasGuardadas;

  ~ObjetosEjecucion() {
    contaminantes.reset();
    edificio.reset();
    listaSchedules.reset();
    excitacion.reset();
    resultados.reset();
    defectos.reset();
    global2.reset();
    lectorEntrada.reset();
    if (carpetaReservada >= 0) close(carpetaReservada);
  }
};

// Two runs in one installation would write the same per-zone files, zone
// summary and verdict: a run holds its temporary folder (an advisory lock on
// the folder itself, released by the system however the run ends) and a
// second run meanwhile is refused.  False when another run holds it.
bool reservarCarpeta(ObjetosEjecucion& run, const std::string& carpeta) {
  const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // a folder that does not open fails later with its own message
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return errno != EWOULDBLOCK;
  }
  run.carpetaReservada = fd;
  return true;
}

// A failure that the run record cannot log itself (before the settings have
// opened the error log, or in a reference run): it reaches this run's
// "Error.log" all the same.  An object run starts the log afresh; a reference
// run adds the text after what the object run left, so that its verdict
// survives.
// The input's BUILDING-TYPE by a plain search (the input may be what fails
// to read): "REFERENCIA" or "OBJETO".
std::string tipoEdificioDe(const std::string& rutaEntrada) {
  std::string texto;
  if (!plataforma::leerTexto(rutaEntrada, texto)) return "OBJETO";
  const std::size_t p = texto.find("BUILDING-TYPE");
  if (p == std::string::npos) return "OBJETO";
  const std::size_t fin = texto.find('\n', p);
  return texto.substr(p, fin == std::string::npos ? fin : fin - p).find("REFERENCIA") != std::string::npos
             ? "REFERENCIA"
             : "OBJETO";
}

void registrarFallo(const ObjetosEjecucion& run, const std::string& texto) {
  avisarConsola(texto);
  const Global2* global2 = run.global2.get();
  if (global2 && global2->registroAbierto()) {
    run.global2->escribirError(texto);
    return;
  }
  if (!run.directorios) return;
  const std::string rutaErrores = run.directorios->rutaTemporal("Error.log");

  std::string tipo = "OBJETO";
  if (global2 && !global2->rutaRequisitos.empty()) {
    tipo = global2->tipoEdificio;
  } else if (!run.contexto.rutaEntrada.empty()) {
    tipo = tipoEdificioDe(run.contexto.rutaEntrada);
  }
  if (tipo == "OBJETO") {
    plataforma::escribirTexto(rutaErrores, texto);
    return;
  }
  std::string previo;
  const bool hayPrevio = plataforma::leerTexto(rutaErrores, previo) && !previo.empty();
  plataforma::anadirTexto(rutaErrores, hayPrevio ? "\n" + texto : texto);
}

} // namespace

Ejecucion::Argumentos Ejecucion::Argumentos::desdeLinea(int argc, const char* const* argv) {
  Argumentos a;
  std::string* palabras[] = {&a.entrada, &a.meteo, &a.zona, &a.resultados, &a.tablas, &a.defectos};
  for (int i = 1; i < argc && i <= 6; ++i) *palabras[i - 1] = argv[i];
  return a;
}

bool Ejecucion::existeFichero(const std::string& ruta) {
  const auto encontrado = plataforma::buscarFichero(ruta);
  if (!encontrado) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*encontrado, ec)) return false;
  std::ifstream f(*encontrado, std::ios::binary);
  return f.is_open();
}

bool Ejecucion::prepararDirectorios(const Directorios& directorios, const std::string& entrada,
                                    const std::string& meteo, const std::string& tablas,
                                    const std::string& defectosFichero, std::vector<std::string>* textos) {
  bool falta = false;
  const auto avisar = [textos](const std::string& texto) {
    avisarConsola(texto);
    if (textos) textos->push_back(texto);
  };
  struct Palabra {
    std::string ruta;
    const std::string* palabra;
    const char* que;  // which word of the command line
  };
  const Palabra ficheros[] = {
      {directorios.rutaDatos(entrada), &entrada, "1 (fichero de entrada)"},
      {directorios.rutaMeteo(meteo), &meteo, "2 (fichero meteorológico)"},
      {directorios.rutaLibreria(tablas), &tablas, "5 (fichero de tablas)"},
      {directorios.rutaLibreria(defectosFichero), &defectosFichero, "6 (fichero de valores por defecto)"}};
  for (const auto& [ruta, palabra, que] : ficheros) {
    if (palabra->empty()) {
      avisar(std::string("Falta la palabra ") + que + " en la línea de órdenes");
      falta = true;
      continue;
    }
    if (existeFichero(ruta)) continue;
    avisar(textoMensaje(34, *palabra));
    falta = true;
  }
  return falta;
}

namespace {

// Before anything is written from them: every zone's hourly air temperature,
// load and load components must be numbers (a fault of the input or of the
// simulation otherwise ends as "nan" in the summary under a verdict).  Each
// zone's first fault is a calculation error of the run record; with any, the
// run stops once every zone is looked at.
void comprobarResultadosFinitos(Edificio& edificio, Global2& global2) {
  for (int k = 0; k < edificio.numeroZonas(); ++k) {
    const BalanceZona* z = edificio.zona(k);
    if (!z) continue;
    const auto primera = [](const std::vector<float>& v) {
      for (std::size_t h = 0; h < v.size(); ++h)
        if (!std::isfinite(v[h])) return static_cast<long>(h);
      return -1L;
    };
    const std::pair<const char*, long> fallos[] = {{"temperatura del aire", primera(z->temperatura)},
                                                   {"carga", primera(z->carga)},
                                                   {"componentes de la carga", z->horaComponentesNoFinitos}};
    for (const auto& [que, h] : fallos) {
      if (h < 0) continue;
      global2.errorCalculo("Resultado no numérico en el espacio " + z->nombre + ": " + que + " de la hora " +
                           std::to_string(h + 1));
      break;
    }
  }
  if (global2.hayErrorCalculo()) global2.abortar(3);
}

// A file name of a form: the text before, then `cifras` decimal digits (-1:
// one or more), then the text after; each also under the temporary name
// (".parcial" after it) a run killed before its end left.
struct Forma {
  std::string_view antes;
  int cifras;
  std::string_view despues;
};

bool deForma(std::string_view nombre, std::initializer_list<Forma> formas, bool conParcial) {
  constexpr std::string_view parcial = ".parcial";
  if (conParcial && nombre.size() > parcial.size() && nombre.substr(nombre.size() - parcial.size()) == parcial)
    nombre.remove_suffix(parcial.size());
  for (const Forma& f : formas) {
    if (nombre.size() < f.antes.size() + f.despues.size() || nombre.substr(0, f.antes.size()) != f.antes ||
        nombre.substr(nombre.size() - f.despues.size()) != f.despues)
      continue;
    const std::string_view cifras = nombre.substr(f.antes.size(), nombre.size() - f.antes.size() - f.despues.size());
    if (f.cifras >= 0 ? cifras.size() != std::size_t(f.cifras) : cifras.empty()) continue;
    if (std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

// Every other file a run of either method may write goes at the run's start
// too, so that a run leaves none of an earlier one's (of the other method,
// or of more zones): the per-zone files, the traces and the run's files of
// fixed name.  The direct method's savings and comfort tables, which runs
// append to by design, stay.
void borrarSalidasAnteriores(const Directorios& d) {
  const auto porZona = [](std::string_view nombre) {
    return deForma(nombre,
                   {{"E", 3, ".txt"}, {"TemperaturasSuperficiales", -1, ".txt"}, {"PDEC", 3, ".txt"},
                    {"ModeloZonal", 3, ".log"}, {"$$$RESU", 3, ".txt"}, {"mthsM", 3, ".txt"},
                    {"FUlaw.txt", 0, ""}, {"Particio.dat", 0, ""}, {"ar.txt", 0, ""}, {"rp.txt", 0, ""},
                    {"wr.txt", 0, ""}, {"cp.txt", 0, ""}, {"cargas.TC", 0, ""}, {"cargas.TV", 0, ""},
                    {"cargasTC.txt", 0, ""}, {"cargasTV.txt", 0, ""}},
                   true);
  };
  const auto resultados = [](std::string_view nombre) {
    return deForma(nombre,
                   {{"E", 3, ".txt"}, {"Weekdays.sch", 0, ""}, {"Saturdays.sch", 0, ""}, {"Sundays.sch", 0, ""},
                    {"Consigna.txt", 0, ""}, {"Gasto.res", 0, ""}},
                   true);
  };
  const auto trazas = [](std::string_view nombre) { return deForma(nombre, {{"Zonal", 3, ""}}, false); };
  const auto ninguna = [](std::string_view) { return false; };
  using Criterio = bool (*)(std::string_view);
  const auto borrar = [](const fs::path& carpeta, Criterio ficheros, Criterio carpetas) {
    std::error_code ec;
    std::vector<fs::path> anteriores;
    for (const fs::directory_entry& e : fs::directory_iterator(carpeta, ec)) {
      const std::string nombre = e.path().filename().string();
      const bool esCarpeta = e.is_directory(ec);
      if (esCarpeta ? carpetas(nombre) : ficheros(nombre)) anteriores.push_back(e.path());
    }
    for (const fs::path& p : anteriores) {
      std::error_code error;
      if (fs::is_directory(p, error)) fs::remove_all(p, error);
      else fs::remove(p, error);
      if (error) parar(3, "No se puede borrar el resultado anterior " + p.string());
    }
  };
  borrar(plataforma::rutaParaEscribir(d.rutaTemporal("")), porZona, trazas);
  borrar(plataforma::rutaParaEscribir(d.rutaResultados("")), resultados, ninguna);
  for (const char* f : {"radDirecta.sal", "Iluminacion.sal"}) {
    std::string ruta;
    d.dameFicheroAuxiliar(f, ruta);
    if (!borrarResultado(ruta)) parar(3, "No se puede borrar el resultado anterior " + ruta);
  }
}

// Whether a word of the command line names a file of its folder: not empty,
// ".", ".." or a path.
bool esNombreDeFichero(const std::string& palabra) {
  return !(palabra.empty() || palabra == "." || palabra == ".." || palabra.find_first_of("/\\:") != std::string::npos);
}

// The run proper.  Returns Terminado, SinConfiguracion or FaltaFichero; a stop
// during the run leaves as ParadaMotor.
int ejecutarEn(ObjetosEjecucion& run, Ejecucion::Argumentos& a, Progreso& progreso) {
  using Codigo = Ejecucion::Codigo;
  ContextoEjecucion& contexto = run.contexto;

  // The installation is the program's folder: without its "config.ini"
  // nothing is run.  Nothing changes the process's current folder.
  const fs::path carpeta = a.carpetaPrograma.empty() ? plataforma::carpetaEjecutable() : fs::path(a.carpetaPrograma);
  if (!Ejecucion::existeFichero((carpeta / "config.ini").string())) {
    avisarConsola(textoMensaje(4, ""));
    return Codigo::SinConfiguracion;
  }

  // Folders.
  run.directorios = std::make_unique<Directorios>(carpeta);
  run.directorios->ponCarpetasPropias(a.carpetaTemporal, a.carpetaResultados, a.carpetaAuxiliar);
  const Directorios& directorios = *run.directorios;
  if (!directorios.fueraDeInstalacion().empty()) {
    // Its folders are somebody else's: nothing is written or removed there.
    avisarConsola(directorios.fueraDeInstalacion());
    return Codigo::SinConfiguracion;
  }
  contexto.directorios = run.directorios.get();
  contexto.estado = &run.estado;

  // Every file of the command line must exist, and the words name a file
  // of their folder, never a path.
  std::vector<std::string> rechazos;
  Ejecucion::prepararDirectorios(directorios, a.entrada, a.meteo, a.tablas, a.defectos, &rechazos);
  const std::pair<const std::string*, const char*> palabras[] = {{&a.entrada, "entrada"},
                                                                 {&a.meteo, "meteorología"},
                                                                 {&a.resultados, "resultados"},
                                                                 {&a.tablas, "tablas"},
                                                                 {&a.defectos, "valores por defecto"}};
  for (const auto& [palabra, que] : palabras) {
    const std::string& r = *palabra;
    if (!(r == "." || r == ".." || r.find_first_of("/\\:") != std::string::npos)) continue;
    rechazos.push_back(std::string("La palabra de ") + que + " debe ser un nombre de fichero: \"" + r + "\"");
    avisarConsola(rechazos.back());
  }

  // One run at a time in an installation.
  if (!reservarCarpeta(run, directorios.rutaTemporal("."))) {
    avisarConsola("Hay otro cálculo en curso en esta instalación (carpeta " + directorios.rutaTemporal("") +
                  "): espere a que termine");
    return rechazos.empty() ? Codigo::Parada : Codigo::FaltaFichero;
  }
  // A refused run leaves no verdict or result of an earlier one behind that
  // its caller could take for its own: its reasons take the error log's
  // place.
  if (!rechazos.empty()) {
    std::string texto;
    for (const std::string& r : rechazos) texto += (texto.empty() ? "" : "\n") + r;
    plataforma::escribirTexto(directorios.rutaTemporal("Error.log"), texto);
    const std::string nombre = fs::path(plataforma::rutaLocal(a.entrada)).filename().string();
    std::vector<std::string> anteriores{directorios.rutaTemporal("ResumenRCC.bin")};
    if (esNombreDeFichero(a.resultados)) anteriores.push_back(directorios.rutaResultados(a.resultados));
    if (!nombre.empty() && nombre != "." && nombre != "..") {
      std::string resumen = directorios.rutaResultados(nombre), tabla = resumen, requisitos = directorios.rutaTemporal(nombre);
      Global2::cambiarExtension(resumen, "res");
      Global2::cambiarExtension(tabla, "tbl");
      Global2::cambiarExtension(requisitos, "log");
      anteriores.insert(anteriores.end(), {resumen, tabla, requisitos});
    }
    for (const std::string& ruta : std::vector<std::string>(anteriores)) anteriores.push_back(rutaParcial(ruta));
    for (const std::string& ruta : anteriores) borrarResultado(ruta);
    try {
      borrarSalidasAnteriores(directorios);
    } catch (const ParadaMotor&) {
    }
    return Codigo::FaltaFichero;
  }

  // The run record.
  run.global2 = std::make_unique<Global2>(directorios.rutaTemporal("Error.log"));
  Global2* global2 = contexto.global2 = run.global2.get();
  contexto.seriesDerivadas = &run.seriesDerivadas;
  contexto.salidas = &run.salidas;
  contexto.solucionesGuardadas = &run.solucionesGuardadas;

  // Full paths, and the construction catalogue.
  const std::string nombreEntrada = a.entrada;
  directorios.dameFicheroDatos(a.entrada, a.entrada);
  contexto.rutaEntrada = a.entrada;
  directorios.dameFicheroMeteo(a.meteo, a.meteo);
  directorios.dameFicheroLibreria(a.tablas, a.tablas);
  directorios.dameFicheroLibreria(a.defectos, a.defectos);
  const std::string catalogo = directorios.rutaLibreria("BDCatalogo.bdc");

  // What an earlier run left under this run's names goes first, so that a
  // run that stops (from here on, a missing catalogue too) leaves no older
  // result that looks like its own: the summary, the element table, the
  // zone summary, the results word's file and, in an object run, the
  // requirement log (a reference run leaves the object run's verdict).
  {
    const std::string tipo = tipoEdificioDe(a.entrada);
    std::string resumen = directorios.rutaResultados(nombreEntrada), tabla = resumen;
    std::string requisitos = directorios.rutaTemporal(nombreEntrada);
    Global2::cambiarExtension(resumen, "res");
    Global2::cambiarExtension(tabla, "tbl");
    Global2::cambiarExtension(requisitos, "log");
    std::vector<std::string> anteriores{resumen, tabla, directorios.rutaTemporal("ResumenRCC.bin")};
    for (const std::string& ruta : std::vector<std::string>(anteriores)) anteriores.push_back(rutaParcial(ruta));
    if (tipo != "REFERENCIA") anteriores.push_back(requisitos);
    if (esNombreDeFichero(a.resultados)) anteriores.push_back(directorios.rutaResultados(a.resultados));
    for (const std::string& ruta : anteriores)
      if (!borrarResultado(ruta)) parar(3, "No se puede borrar el resultado anterior " + ruta);
  }
  borrarSalidasAnteriores(directorios);

  // Each file checked once more.
  const std::string* ficheros[] = {&a.entrada, &a.meteo, &a.tablas, &a.defectos, &catalogo};
  for (const std::string* ruta : ficheros) {
    if (Ejecucion::existeFichero(*ruta)) continue;
    const std::string texto = "El fichero " + *ruta + " no existe";
    registrarFallo(run, texto);
    global2->cerrarSinVeredicto();
    throw ParadaMotor(Codigo::Parada);
  }

  // Input, defaults and run settings.
  run.lectorEntrada = std::make_unique<LeerBDL>(true, a.entrada, catalogo);
  run.lectorEntrada->ponFichero(clavesMotor::Fichero::Entrada);
  // Every record kind and key of the input and of the catalogue must be one
  // the engine knows: a misspelt one would be left out or take its default;
  // every record's name one of its kind in its file; every annual
  // schedule's list within its room and each of its end dates a date of the
  // year, and every number within its key's limits.
  const std::string* rutas[] = {&a.entrada, &catalogo};
  for (const std::string* ruta : rutas) {
    std::string texto;
    if (!plataforma::leerTexto(*ruta, texto)) continue;
    comprobarVocabulario(texto, *ruta);
    comprobarNombres(texto, *ruta);
    comprobarHorariosAnuales(texto, *ruta);
    comprobarValores(texto, *ruta, clavesMotor::Fichero::Entrada);
  }
  LeerBDL* lectorEntrada = contexto.lectorEntrada = run.lectorEntrada.get();
  run.defectos = std::make_unique<ValoresPorDefecto>(a.defectos);
  contexto.defectos = run.defectos.get();

  global2->leerParametros(*lectorEntrada, directorios.rutaTemporal(nombreEntrada), contexto.defectos);


  // Results file, excitation and schedules.
  directorios.dameFicheroResultados(a.resultados, a.resultados);
  run.resultados = std::make_unique<Resultados>(a.resultados);
  contexto.resultados = run.resultados.get();
  run.excitacion = std::make_unique<Excitacion>(contexto, a.meteo, true);
  contexto.excitacion = run.excitacion.get();
  run.listaSchedules = std::make_unique<ListaSchedule>(*lectorEntrada, *global2);
  contexto.listaSchedules = run.listaSchedules.get();

  // Calculation method and program word, compared exactly.
  std::string metodo = "INDIRECTO";
  std::string programa = "DEMANDA";
  lectorEntrada->leerCadena("CALCULATION-METHOD", metodo);
  lectorEntrada->leerCadena("PROGRAM", programa);
  global2->ponPrograma(programa);

  // Only the first POLLUTANT-CONDITIONS object is used.
  if (lectorEntrada->contarObjetos("POLLUTANT-CONDITIONS") > 0) {
    lectorEntrada->reiniciar();
    std::string nombre;
    lectorEntrada->siguienteNombre(nombre, "POLLUTANT-CONDITIONS");
    LeerBDL bloque(*lectorEntrada, "POLLUTANT-CONDITIONS", nombre);
    if (!bloque.existe()) parar(3, "No se encuentra: " + nombre + " (POLLUTANT-CONDITIONS)");
    run.contaminantes = std::make_unique<CondicionesPolutantes>(bloque, nombre);
    contexto.contaminantes = run.contaminantes.get();
  }

  // Peak-load files.
  const bool punta = programa == "PUNTA";
  if (punta) global2->abrirCargas(directorios.rutaTemporal("cargas.TC"), directorios.rutaTemporal("cargas.TV"));

  // What the window says.
  if (punta) progreso.ponTexto("Calculando Punta...");
  else if (programa == "DEMANDA") progreso.ponTexto("Calculando Demanda...");
  else if (global2->tipoEdificio == "OBJETO") progreso.ponTexto("Calculando la Demanda del Edificio Objeto...");
  else if (global2->tipoEdificio == "REFERENCIA")
    progreso.ponTexto("Calculando la Demanda del Edificio de Referencia...");
  progreso.procesarEventos();

  // The building.
  contexto.respuestasGuardadas = &run.respuestasGuardadas;
  run.edificio = std::make_unique<Edificio>(contexto, metodo, programa, a.meteo);
  Edificio* edificio = contexto.edificio = run.edificio.get();
  if (punta) global2->crearCargas(edificio->numeroZonas());

  // Minimum requirements of the building itself.  A peak-load run has no
  // weather year to check them against (its weather file holds the design
  // days), and its building is checked by the demand run of the same input.
  if (!punta &&
      ((global2->tipoEdificio == "OBJETO" && metodo == "INDIRECTO") || (metodo == "indirecto" && programa == "VATRO"))) {
    Meteo meteo;
    meteo.leer(run.excitacion->anioMeteo());
    meteo.resumirMeses();
    std::array<float, 12> temperaturaInterior, humedadInterior;
    temperaturaInterior.fill(20.0f);
    humedadInterior.fill(75.0f);
    progreso.ponTexto("Comprobacion de Requerimientos Minimos");
    progreso.procesarEventos();
    edificio->comprobarRequisitosMinimos(meteo.mediaMensualTemperatura, meteo.mediaAnualTemperatura,
                                         temperaturaInterior, meteo.mediaMensualHumedad, humedadInterior, a.zona,
                                         a.tablas);
  }

  // The element table holds what the building is, nothing of its hours: it
  // is written as soon as the building stands (under its temporary name,
  // put in place with the other results) and announced, so that the caller
  // may derive the reference building while this run goes on.
  const bool demanda = (metodo == "INDIRECTO" || metodo == "indirecto") && !punta;
  if (demanda) {
    std::string ruta = directorios.rutaResultados(nombreEntrada);
    TablaElementos tabla(contexto, *edificio);
    tabla.escribir(ruta);
    progreso.anunciarTablaElementos(rutaParcial(plataforma::rutaParaEscribir(ruta).string()));
  }

  // The hourly simulation and the peak-load files.  The demand summary reads
  // each zone's records as the outputs make them final.
  std::unique_ptr<PostproNBE> postpro;
  if (demanda) {
    postpro = std::make_unique<PostproNBE>(contexto, *edificio);
    edificio->ponLectorRegistros(postpro.get());
  }
  edificio->calcular(progreso, a.defectos);
  edificio->ponLectorRegistros(nullptr);
  comprobarResultadosFinitos(*edificio, *global2);
  if (punta) global2->escribirCargas(edificio->numeroZonas());

  // Demand summary.
  if (postpro) {
    std::string ruta = directorios.rutaResultados(nombreEntrada);
    postpro->ponRuta(ruta);
    postpro->calcular();
  }

  // The building's results, and the verdict last.
  edificio->escribirResultados();
  // Every result in place together once the last is complete; the verdict last.
  std::string fallo;
  if (!run.salidas.confirmar(fallo)) parar(3, textoFalloEscritura(fallo));
  global2->escribirVeredictoFinal();
  return Codigo::Terminado;
}

} // namespace

namespace {

// A geometry stop names the element the run was at.
ParadaMotor conElemento(const ParadaMotor& parada, const EstadoEjecucion& estado) {
  if (!parada.geometrica() || estado.elementoActual.empty()) return parada;
  return ParadaMotor(parada.codigo(), parada.texto() + " en el elemento " + estado.elementoActual, true);
}

// The run with its objects (its folders among them, which go last).
int ejecutarConObjetos(Ejecucion::Argumentos& argumentos, Progreso& progreso) {
  ObjetosEjecucion run;
  try {
    // On completion the objects go in order and the run record writes the
    // verdict.
    return ejecutarEn(run, argumentos, progreso);
  } catch (const ParadaMotor& detenida) {
    const ParadaMotor parada = conElemento(detenida, run.estado);
    if (run.global2 && run.global2->registroAbierto()) {
      run.global2->registrarParada(parada);
      if (!parada.texto().empty()) avisarConsola(parada.texto());
    } else if (!parada.texto().empty()) {
      // Before the error log was opened (or after it was closed): the text
      // still reaches this run's "Error.log".
      registrarFallo(run, parada.texto());
    }
    // A stopped run leaves its failure in "Error.log" and writes no verdict.
    if (run.global2) run.global2->cerrarSinVeredicto();
    return parada.codigo();
  } catch (const std::exception& e) {
    registrarFallo(run, std::string("Ha ocurrido un error inesperado: ") + e.what());
  } catch (...) {
    registrarFallo(run, "Ha ocurrido un error inesperado.");
  }
  if (run.global2) run.global2->cerrarSinVeredicto();
  return Ejecucion::Parada;
}

} // namespace

int Ejecucion::ejecutarProtegido(Argumentos argumentos, Progreso& progreso) {
  return ejecutarConObjetos(argumentos, progreso);
}

} // namespace motor
