#include "engine/run/Ejecucion.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/Error.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/run/Directorios.h"
#include "engine/building/Edificio.h"
#include "engine/solar/Excitacion.h"
#include "engine/run/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/climate/Meteo.h"
#include "engine/output/PostproNBE.h"
#include "engine/run/Punteros.h"
#include "engine/output/Resultados.h"
#include "engine/output/TablaElementos.h"
#include "engine/input/ValoresPorDefecto.h"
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

// Data-folder path of the input file of the current run, once known.
std::string rutaEntradaEnCurso;

// A failure that the run record cannot log itself (before the settings have
// opened the error log, or in a reference run): it reaches this run's
// "Error.log" all the same.  An object run starts the log afresh; a reference
// run adds the text after what the object run left, so that its verdict
// survives.
void registrarFallo(const std::string& texto) {
  avisarConsola(texto);
  if (global2 && global2->registroAbierto()) {
    global2->escribirError(texto);
    return;
  }
  if (!Directorios::hayInstancia()) return;
  const std::string rutaErrores = Directorios::dameInstancia().rutaTemporal("Error.log");

  std::string tipo = "OBJETO";
  if (global2 && !global2->rutaRequisitos.empty()) {
    tipo = global2->tipoEdificio;
  } else if (!rutaEntradaEnCurso.empty()) {
    const LeerBDL entrada(rutaEntradaEnCurso);
    entrada.leerCadena("BUILDING-TYPE", tipo);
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
                                    const std::string& defectosFichero) {
  bool falta = false;
  const std::pair<std::string, const std::string*> ficheros[] = {
      {directorios.rutaDatos(entrada), &entrada},
      {directorios.rutaMeteo(meteo), &meteo},
      {directorios.rutaLibreria(tablas), &tablas},
      {directorios.rutaLibreria(defectosFichero), &defectosFichero}};
  for (const auto& [ruta, palabra] : ficheros) {
    if (existeFichero(ruta)) continue;
    avisarConsola(textoMensaje(34, *palabra));
    falta = true;
  }
  return falta;
}

int Ejecucion::ejecutar(Argumentos& a, Progreso& progreso) {
  rutaEntradaEnCurso.clear();

  // Without "config.ini" in the current folder nothing is run.
  if (!existeFichero((fs::current_path() / "config.ini").string())) {
    avisarConsola(textoMensaje(4, ""));
    return SinConfiguracion;
  }

  // Folders.
  Directorios& directorios = Directorios::dameInstancia();

  // Every file of the command line must exist.
  if (prepararDirectorios(directorios, a.entrada, a.meteo, a.tablas, a.defectos)) {
    Directorios::destruirInstancia();
    return FaltaFichero;
  }

  // The run record.
  global2 = new Global2(directorios.rutaTemporal("Error.log"));

  // Full paths, each checked once more, and the construction catalogue.
  const std::string nombreEntrada = a.entrada;
  directorios.dameFicheroDatos(a.entrada, a.entrada);
  rutaEntradaEnCurso = a.entrada;
  directorios.dameFicheroMeteo(a.meteo, a.meteo);
  directorios.dameFicheroLibreria(a.tablas, a.tablas);
  directorios.dameFicheroLibreria(a.defectos, a.defectos);
  const std::string catalogo = directorios.rutaLibreria("BDCatalogo.bdc");
  const std::string* ficheros[] = {&a.entrada, &a.meteo, &a.tablas, &a.defectos, &catalogo};
  for (const std::string* ruta : ficheros) {
    if (existeFichero(*ruta)) continue;
    const std::string texto = "El fichero " + *ruta + " no existe";
    registrarFallo(texto);
    global2->cerrarSinVeredicto();
    throw ParadaMotor(Parada);
  }

  // Input, defaults and run settings.
  lectorEntrada = new LeerBDL(true, a.entrada, catalogo);
  defectos = new ValoresPorDefecto(a.defectos);
  global2->leerParametros(*lectorEntrada, directorios.rutaTemporal(nombreEntrada));

  // Results file, excitation and schedules.
  directorios.dameFicheroResultados(a.resultados, a.resultados);
  resultados = new Resultados(a.resultados);
  excitacion = new Excitacion(a.meteo, true);
  listaSchedules = new ListaSchedule(*lectorEntrada);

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
    if (!bloque.existe()) parar(3, "No se encuentra: " + nombre);
    contaminantes = new CondicionesPolutantes(bloque, nombre);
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
  edificio = new Edificio(metodo, programa, a.meteo);
  if (punta) global2->crearCargas(edificio->numeroZonas());

  // Minimum requirements of the building itself.
  if ((global2->tipoEdificio == "OBJETO" && metodo == "INDIRECTO") || (metodo == "indirecto" && programa == "VATRO")) {
    Meteo meteo;
    meteo.leer(a.meteo);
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

  // The hourly simulation and the peak-load files.
  edificio->calcular(progreso, a.defectos);
  if (punta) global2->escribirCargas(edificio->numeroZonas());

  // Demand summary and element table.
  if ((metodo == "INDIRECTO" || metodo == "indirecto") && !punta) {
    std::string ruta = directorios.rutaResultados(nombreEntrada);
    {
      PostproNBE postpro(ruta, *edificio);
      postpro.calcular();
    }
    TablaElementos tabla(*edificio);
    tabla.escribir(ruta);
  }

  // The building's results, then everything goes in order (the run
  // record writes the verdict).
  edificio->escribirResultados();
  limpiar();
  return Terminado;
}

void Ejecucion::limpiar() {
  delete contaminantes;
  contaminantes = nullptr;
  delete edificio;
  edificio = nullptr;
  delete listaSchedules;
  listaSchedules = nullptr;
  delete excitacion;
  excitacion = nullptr;
  delete resultados;
  resultados = nullptr;
  delete defectos;
  defectos = nullptr;
  delete global2;
  global2 = nullptr;
  delete lectorEntrada;
  lectorEntrada = nullptr;
  Directorios::destruirInstancia();
  rutaEntradaEnCurso.clear();
}

int Ejecucion::ejecutarProtegido(Argumentos argumentos, Progreso& progreso) {
  int codigo = Terminado;
  try {
    return ejecutar(argumentos, progreso);
  } catch (const ParadaMotor& parada) {
    codigo = parada.codigo();
    if (global2) global2->registrarParada(parada);
    if (!parada.texto().empty()) avisarConsola(parada.texto());
  } catch (const std::exception& e) {
    registrarFallo(std::string("Ha ocurrido un error inesperado: ") + e.what());
    codigo = Parada;
  } catch (...) {
    registrarFallo("Ha ocurrido un error inesperado.");
    codigo = Parada;
  }
  // A stopped run leaves its failure in "Error.log" and writes no verdict.
  if (global2) global2->cerrarSinVeredicto();
  limpiar();
  return codigo;
}

} // namespace motor
