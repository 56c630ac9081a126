#include "app/CalculoDemanda.h"

#include <filesystem>
#include <functional>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/CodigosInstalacion.h"
#include "app/ReservaCalculo.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "core/Version.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/codes/inspector.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "results/forms/compliance/VistaRequerimientos.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrograma = "CÁLCULO";
constexpr const char* kRavix = "ravix";
constexpr const char* kBastel = "bastel";

Directorios& dirs() { return *Directorios::dameInstancia(); }
unsigned char idioma() { return Idioma::dameInstancia()->dameIdioma(); }

std::string textoEdificio(const std::string& atributo) {
  std::string v;
  Edificio::dameInstancia()->dameAtributoTexto(atributo, v);
  return v;
}

bool sinMeteorologia(const std::string& fichero) { return fichero.empty() || fichero == "Ninguna"; }

// Removes a program file whatever the case of its name.
void borrar(const std::string& ruta) {
  if (auto r = plataforma::buscarFichero(ruta)) {
    std::error_code e;
    fs::remove(*r, e);
  }
}

}  // namespace

void EntornoCalculo::mostrarErrores() {
  VistaInformacion vista;
  vista.ponTitulosErrores();
  vista.escribirLog(true);
}

void EntornoCalculo::mostrarRequerimientos(const std::string& proyecto) {
  VistaRequerimientos vista(proyecto);
  vista.mostrar();
}

CalculoDemanda::CalculoDemanda(Proyecto& proyecto, FicheroProyecto& fichero, CodigosInstalacion& codigos,
                               EntornoCalculo& entorno)
    : proyecto_(proyecto), fichero_(fichero), codigos_(codigos), entorno_(entorno) {}

const std::string& CalculoDemanda::nombreProyecto() const {
  return proyecto_.nombre();
}
const std::string& CalculoDemanda::nombreObjeto() const {
  return proyecto_.nombreObjeto();
}
const std::string& CalculoDemanda::nombreReferencia() const {
  return proyecto_.nombreReferencia();
}

namespace {
// The stages of the demand calculation, in the order they run.
enum Etapa { kObjeto, kGeneracionReferencia, kReferencia };
}  // namespace

const std::vector<std::string>& CalculoDemanda::etapasDemanda() {
  static const std::vector<std::string> etapas{"Edificio objeto", "Generación del edificio de referencia",
                                               "Edificio de referencia"};
  return etapas;
}

std::vector<std::string> CalculoDemanda::ficherosResultados() const {
  std::vector<std::string> r;
  for (const std::string& f :
       {nombreObjeto() + ".res", nombreObjeto() + ".cl", nombreReferencia() + ".res",
        nombreReferencia() + ".cl", nombreReferencia() + ".tbl", std::string("newbdl.res"),
        std::string("NewBDL.tbl"), std::string("NewBDLO.tbl"), std::string("rr")})
    r.push_back(dirs().dameRutaResultados(f));
  r.push_back(dirs().dameRutaTemporal(nombreProyecto() + ".log"));
  return r;
}

bool CalculoDemanda::reservar() {
  if (reserva_ && reserva_->tomada()) return true;
  reserva_ = std::make_shared<ReservaCalculo>(nombreProyecto());
  if (!reserva_->tomada()) return false;
  // A link planted where a run writes would have the runs write, or this
  // program read back as their own, a file of outside the installation.
  const std::vector<std::string> enlaces = enlacesFuera();
  if (enlaces.empty()) return true;
  std::string texto = "No se puede calcular: en la instalación hay enlaces a ficheros de fuera de ella donde el cálculo "
                      "escribe:\n";
  for (const std::string& e : enlaces) texto += e + "\n";
  texto += "Retírelos y vuelva a calcular.\n";
  plataforma::mostrarMensaje(texto, "Información", plataforma::Icono::Informacion);
  reserva_.reset();
  return false;
}

std::vector<std::string> CalculoDemanda::enlacesFuera() const {
  std::vector<std::string> r;
  const auto mirar = [&](const fs::path& f) {
    std::error_code e;
    if (fs::is_symlink(f, e) && plataforma::saleDeInstalacion(f))
      r.push_back(f.string() + " -> " + fs::read_symlink(f, e).string());
  };
  const auto carpeta = [](const std::string& c) { return plataforma::buscarFichero(c); };
  // The folders the runs own, whole; the others by the names they write.
  for (const std::string& c : {dirs().dameRutaTemporal(), dirs().dameRutaResultados()}) {
    mirar(plataforma::rutaLocal(c).parent_path());
    std::error_code e;
    if (const auto hallada = carpeta(c))
      for (const fs::directory_entry& f : fs::directory_iterator(*hallada, e)) mirar(f.path());
  }
  std::vector<std::string> nombres{dirs().dameRutaEjecutables("Morlo.log"), dirs().dameRutaMeteorologia("Extremo.ext")};
  for (const char* f : {"NewBDL.inp", "NewBDL.inp2", "newBDL.REF", "Demanda.inp", "Punta.inp"})
    nombres.push_back(dirs().dameRutaDatos(f));
  for (const char* f : {"_DS.XML", "_DS_REF.XML"}) nombres.push_back(dirs().dameRutaDatos(nombreProyecto() + f));
  for (const std::string& n : nombres) mirar(plataforma::rutaParaEscribir(n));
  return r;
}

void CalculoDemanda::guardarAnteriores() {
  if (calculada_) {
    anteriores_ = CopiaResultados();
    calculada_ = false;
  }
  if (anteriores_.vacia()) anteriores_.guardar(ficherosResultados());
}

bool CalculoDemanda::borrarResultadosAnteriores() {
  if (!reservar()) return false;
  guardarAnteriores();
  borrar(dirs().dameRutaResultados(nombreObjeto() + ".res"));
  borrar(dirs().dameRutaResultados(nombreReferencia() + ".res"));
  borrar(dirs().dameRutaTemporal(nombreProyecto() + ".log"));
  borrar(dirs().dameRutaResultados("newbdl.res"));
  // The temporary folder goes only when it is empty; the validation log and
  // the engine write into it, so it is made again.
  const std::string temporal = dirs().dameRutaTemporal();
  std::error_code e;
  const fs::path carpeta = plataforma::buscarFichero(temporal).value_or(plataforma::rutaLocal(temporal));
  fs::remove(carpeta, e);
  fs::create_directories(carpeta, e);
  return true;
}

void CalculoDemanda::restaurarResultados() const {
  anteriores_.restaurar();
  retirarParciales();
}

void CalculoDemanda::retirarParciales() {
  const auto termina = [](const std::string& nombre, const std::string& fin) {
    return nombre.size() > fin.size() && nombre.compare(nombre.size() - fin.size(), fin.size(), fin) == 0;
  };
  const auto retirar = [&](const std::string& carpeta, const std::function<bool(const std::string&)>& suyo) {
    std::error_code e;
    const auto hallada = plataforma::buscarFichero(carpeta);
    if (!hallada) return;
    std::vector<fs::path> sobran;
    for (const fs::directory_entry& f : fs::directory_iterator(*hallada, e))
      if (f.is_regular_file(e) && suyo(f.path().filename().string())) sobran.push_back(f.path());
    for (const fs::path& f : sobran) fs::remove(f, e);
  };
  for (const std::string& carpeta : {dirs().dameRutaResultados(), dirs().dameRutaTemporal(), dirs().dameRutaEjecutables()})
    retirar(carpeta, [&](const std::string& n) { return termina(n, ".parcial") || termina(n, ".tmp~"); });
  retirar(dirs().dameRutaDatos(), [](const std::string& n) { return Util::igualesSinMayusculas(n, "newBDL.REF.tmp~"); });
}

bool CalculoDemanda::existePrograma(const std::string& programa) {
  if (plataforma::buscarFichero(dirs().dameRutaEjecutables(programa))) return true;
  Error::dameInstancia()->mostrarError(56, kPrograma);
  return false;
}

int CalculoDemanda::ejecutar(const std::string& programa, const std::vector<std::string>& palabras, bool mostrarFallo,
                             int etapa) {
  return ejecutar(programa, palabras, mostrarFallo, etapa, kPrograma);
}

std::unique_ptr<plataforma::HijoConAvance> CalculoDemanda::arrancar(const std::string& programa,
                                                                     const std::vector<std::string>& argumentos,
                                                                     const std::vector<std::string>& variables) {
  const auto ruta = plataforma::buscarFichero(dirs().dameRutaEjecutables(programa));
  const std::string carpeta = dirs().dameRutaEjecutables();
  // The engine's hours read a value of each zone's hourly series in turn: on
  // large buildings its heap goes on huge pages (its results are the same).
  std::vector<std::string> todas(variables);
  if (programa == kRavix) todas.push_back(plataforma::variablePaginasGrandes());
  return plataforma::procesos().arrancarConAvance(ruta ? ruta->string() : dirs().dameRutaEjecutables(programa),
                                                  argumentos, carpeta.empty() ? "." : carpeta, todas);
}

std::unique_ptr<plataforma::HijoConAvance> CalculoDemanda::empezar(const std::string& programa,
                                                                    const std::vector<std::string>& argumentos,
                                                                    int etapa, const std::string& nombre) {
  // What an earlier child left in the error log must not be shown as this
  // child's failure.
  borrar(dirs().dameRutaTemporal(Error::kFicheroErrorMotor));
  resultadoHijo_ = {};
  nombreHijo_ = nombreHijo(programa, argumentos);
  auto hijo = arrancar(programa, argumentos);
  if (!hijo) {
    Error::dameInstancia()->mostrarError(56, nombre);
    return hijo;
  }
  if (etapa >= 0) entorno_.avanzar(etapa, 0, hijo->texto);
  return hijo;
}

bool CalculoDemanda::atender(plataforma::HijoConAvance& hijo, int etapa) {
  const bool sigue = hijo.atender();
  mostrarAvance(hijo, etapa, sigue);
  return sigue;
}

void CalculoDemanda::mostrarAvance(const plataforma::HijoConAvance& hijo, int etapa, bool sigue) {
  const int posicion = sigue ? hijo.posicion : hijo.resultado.codigo == 0 ? 100 : hijo.posicion;
  if (etapa >= 0) entorno_.avanzar(etapa, posicion, hijo.texto);
}

int CalculoDemanda::ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                             bool mostrarFallo, int etapa, const std::string& nombre) {
  if (entorno_.cancelado()) return kCancelado;
  const auto hijo = empezar(programa, argumentos, etapa, nombre);
  if (!hijo) return -1;
  // The child's reports advance its stage as they come; the window answers
  // between them.
  while (atender(*hijo, etapa)) {
    if (entorno_.cancelado()) {
      hijo->detener();
      return kCancelado;
    }
    plataforma::esperarHijos({hijo.get()}, 100);
  }
  const plataforma::ResultadoProceso& r = hijo->resultado;
  if (entorno_.cancelado()) return kCancelado;
  resultadoHijo_ = r;
  if (r.senal != 0) {
    mostrarErrorCalculo();
    return kTerminadoAnormal;
  }
  if (r.codigo != 0 && mostrarFallo) mostrarErrorCalculo();
  return r.codigo;
}

std::string CalculoDemanda::nombreHijo(const std::string& programa, const std::vector<std::string>& argumentos) {
  const std::string nombre = fs::path(programa).filename().string();
  if (nombre == kBastel) return "El generador del edificio de referencia";
  if (nombre == "morlo") return "El motor de sistemas Morlo";
  const std::string entrada = argumentos.empty() ? std::string() : argumentos.front();
  if (Util::igualesSinMayusculas(entrada, "newBDL.inp")) return "El motor de cálculo del edificio objeto";
  if (Util::igualesSinMayusculas(entrada, "newBDL.ref")) return "El motor de cálculo del edificio de referencia";
  return "El motor de cálculo";
}

void CalculoDemanda::mostrarErrorCalculo() {
  const plataforma::ResultadoProceso& r = resultadoHijo_;
  const auto mostrar = [](const MensajeError& m) { plataforma::avisos().mensaje(m.texto, m.titulo, m.icono); };
  if (r.senal != 0) return mostrar(Error::componerFinAnormal(nombreHijo_, r.senal));
  if (auto causa = Error::componerCausaErrorCalculo(dirs().dameRutaTemporal(Error::kFicheroErrorMotor)))
    return mostrar(*causa);
  if (!r.errores.empty()) return mostrar({r.errores, "Error de cálculo", plataforma::Icono::Error});
  mostrar(Error::componerFinSinCausa(nombreHijo_, r.codigo));
}

bool CalculoDemanda::copiar(const std::string& carpeta, const std::string& de, const std::string& a) {
  const auto origen = plataforma::buscarFichero(carpeta + de);
  const fs::path destino = plataforma::rutaParaEscribir(carpeta + a);
  std::error_code e;
  if (!origen || plataforma::saleDeInstalacion(destino) ||
      !fs::copy_file(*origen, destino, fs::copy_options::overwrite_existing, e)) {
    Error::dameInstancia()->mostrarError(0, de);
    return false;
  }
  return true;
}

std::string CalculoDemanda::rutaEntradaCodigos() {
  return plataforma::rutaParaLeer(dirs().dameRutaDatos("newbdl.inp")).string();
}

bool CalculoDemanda::escribirCodigo(const std::string& resultado) {
  inspectorResultados codigo;
  codigo.usarResumenes(&resumenes_);
  codigo.calcularCodigo(
      {nombreObjeto(), nombreReferencia()},
      resultado == nombreObjeto() ? inspectorResultados::Rol::Objeto : inspectorResultados::Rol::Referencia,
      rutaEntradaCodigos(), true);
  if (codigo.escribirCodigo()) return true;
  Error::dameInstancia()->mostrarError(0, resultado + ".cl");
  return false;
}

// --- The reference building's runs ---------------------------------------------

// The generator on the object run's element table and then the engine on
// its output, each started with the reference's own temporary folder (its
// error log) and the engine with its own results folder and folder for
// what it puts beside the program too, so that they may run while the
// object run writes the installation's.  Once they end,
// terminar() brings their files to the installation's folders as the runs
// one after the other leave them and shows what failed; a reference that
// is given up (the object run failed, the user cancelled) stops its child
// and leaves nothing: its folders go and the generator's output is put back.
class CalculoDemanda::Referencia {
 public:
  Referencia(CalculoDemanda& calculo, bool chile) : calculo_(calculo), chile_(chile) {
    const std::string temporal = dirs().dameRutaTemporal();
    carpeta_ = plataforma::buscarFichero(temporal).value_or(plataforma::rutaLocal(temporal)) / kCarpetaReferencia;
  }
  ~Referencia() {
    if (paso_ != Paso::Terminada) abandonar();
  }
  Referencia(const Referencia&) = delete;
  Referencia& operator=(const Referencia&) = delete;

  bool empezada() const { return paso_ != Paso::Espera; }
  plataforma::HijoConAvance* hijo() const { return hijo_.get(); }

  // Starts the generator on the element table at that path (copied to
  // "NewBDLO.tbl" in the results folder, where the generator reads it),
  // beside the object run or after it.
  // The reference's own folders made afresh and the generator's earlier
  // output kept, before the table is there (the object run goes on
  // meanwhile); nothing the runs leave changes, and a reference given up
  // before it started takes its folders with it.
  void preparar() {
    if (preparada_) return;
    preparada_ = true;
    std::error_code e;
    fs::remove_all(carpeta_, e);
    carpetasHechas_ = true;
    for (const auto& [nombre, carpeta] : kCarpetasPropias)
      carpetasHechas_ = fs::create_directories(carpeta_ / carpeta, e) && carpetasHechas_;
    if (carpetasHechas_) generada_.guardar({dirs().dameRutaDatos("newBDL.REF")});
  }

  // With `anunciar` false the generator's stage is shown by anunciar(), so
  // that it starts before the window answers for the object run's report.
  void empezar(const std::string& tabla, bool alLado, bool anunciar = true) {
    paso_ = Paso::Fallida;
    // The object run's error log goes before the generator runs, as in the
    // runs one after the other; while the object run goes on it is its own,
    // and goes once both ended.
    alLado_ = alLado;
    if (!alLado_) borrar(dirs().dameRutaTemporal(Error::kFicheroErrorMotor));
    preparar();
    if (!carpetasHechas_) {
      fallo_ = [] { Error::dameInstancia()->mostrarError(0, kCarpetaReferencia); };
      return;
    }
    const auto copiada = [](const std::string& ruta) {
      std::error_code e;
      const auto origen = plataforma::buscarFichero(ruta);
      const fs::path destino = plataforma::rutaParaEscribir(dirs().dameRutaResultados("NewBDLO.tbl"));
      return origen && !plataforma::saleDeInstalacion(destino) &&
             fs::copy_file(*origen, destino, fs::copy_options::overwrite_existing, e);
    };
    // The table is announced under its temporary name; read late (a busy
    // machine), it may have been put in place meanwhile under the name the
    // object run's end gives it (which the run removed when it started).
    if (!copiada(tabla) && !(alLado_ && copiada(dirs().dameRutaResultados("NewBDL.tbl")))) {
      fallo_ = [] { Error::dameInstancia()->mostrarError(0, "NewBDL.tbl"); };
      return;
    }
    meteo_ = textoEdificio("Meteorologico");
    if (chile_) Ciudad::dameInstancia()->dameAtributoTexto("Cod Zona", zona_);
    else zona_ = textoEdificio("Zona");
    if (sinMeteorologia(meteo_)) {
      fallo_ = [] { Error::dameInstancia()->mostrarError(5); };
      return;
    }
    if (!plataforma::buscarFichero(dirs().dameRutaEjecutables(kBastel))) {
      fallo_ = [] { Error::dameInstancia()->mostrarError(56, kPrograma); };
      return;
    }
    const std::string tablas = chile_ ? "Tablas(Chile).dat" : "Tablas(Dunar).dat";
    arrancar(kBastel, {chile_ ? "newbdl.inp2" : "newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", zona_, tablas},
             kGeneracionReferencia, Paso::Generador);
    if (anunciar) this->anunciar();
  }

  // The stage of the child just started, shown once.
  void anunciar() {
    if (!hijo_ || anunciado_) return;
    anunciado_ = true;
    calculo_.entorno_.avanzar(etapa_, 0, hijo_->texto);
  }

  // Serves the child that runs, and starts the engine once the generator
  // ended well; false once nothing runs any more.
  bool atender() {
    if (!hijo_) return false;
    anunciar();
    if (hijo_->atender()) {
      calculo_.mostrarAvance(*hijo_, etapa_, true);
      return true;
    }
    // The engine starts on the generator's output before the window shows
    // the generator's end.
    const std::unique_ptr<plataforma::HijoConAvance> terminado = std::move(hijo_);
    const int etapaTerminada = etapa_;
    const auto mostrarFin = [&] { calculo_.mostrarAvance(*terminado, etapaTerminada, false); };
    const plataforma::ResultadoProceso r = terminado->resultado;
    if (r.codigo != 0) {
      mostrarFin();
      paso_ = Paso::Fallida;
      // What the child left is shown once its folders joined the
      // installation's.
      fallo_ = [this, r, nombre = nombre_] {
        calculo_.resultadoHijo_ = r;
        calculo_.nombreHijo_ = nombre;
        calculo_.mostrarErrorCalculo();
      };
      return false;
    }
    if (paso_ == Paso::Generador) {
      arrancar(kRavix, {"newBDL.ref", meteo_, zona_, "rr", chile_ ? "Tablas(Chile).dat" : "Tablas(Dunar).dat"},
               kReferencia, Paso::Motor);
      mostrarFin();
      anunciar();
      return hijo_ != nullptr;
    }
    mostrarFin();
    paso_ = Paso::Calculada;
    return false;
  }

  // Waits for what runs to end and then terminar(); false when the user
  // cancelled meanwhile (the child is stopped as the reference is given up).
  bool acabar() {
    while (atender()) {
      if (calculo_.entorno_.cancelado()) return false;
      plataforma::esperarHijos({hijo()}, 100);
    }
    return !calculo_.entorno_.cancelado() && terminar();
  }

  // Once nothing runs: the reference's files in the installation's folders,
  // where the runs one after the other leave them, and its result under
  // the project's name; or its failure shown.  True when it succeeded.
  bool terminar() {
    const bool calculada = paso_ == Paso::Calculada;
    paso_ = Paso::Terminada;
    // The reference's own error log (if it left one) takes the place of the
    // object run's.
    if (alLado_) borrar(dirs().dameRutaTemporal(Error::kFicheroErrorMotor));
    const bool unidas = unir(carpeta_ / "Temporal", dirs().dameRutaTemporal()) &&
                        unir(carpeta_ / "Resultados", dirs().dameRutaResultados()) &&
                        unir(carpeta_ / "Programa", dirs().dameRutaEjecutables());
    std::error_code e;
    fs::remove_all(carpeta_, e);
    if (!calculada) {
      // The generator's output as it was before it ran.
      generada_.restaurar();
      if (fallo_) fallo_();
      return false;
    }
    if (!unidas) {
      Error::dameInstancia()->mostrarError(0, kCarpetaReferencia);
      return false;
    }
    const std::string resultados = dirs().dameRutaResultados();
    if (chile_)
      return calculo_.copiar(resultados, "NewBDL.tbl", calculo_.nombreReferencia() + ".tbl") &&
             calculo_.copiar(resultados, "newBDL.res", calculo_.nombreReferencia() + ".res");
    return calculo_.copiar(resultados, "newbdl.res", calculo_.nombreReferencia() + ".res");
  }

  // The object run has ended (its results are in the installation's
  // folders): from the start of the engine on the reference, the object's
  // zone summary goes from the installation's temporary folder, as that
  // engine removes it when it starts in the runs one after the other (the
  // reference's takes its place once its folders join the installation's).
  // Removed while the reference runs, the summary (tens of MB on a large
  // building) is not removed after the last run ended.
  void objetoTerminado() {
    objetoTerminado_ = true;
    if (paso_ == Paso::Motor && hijo_) retirarResumenObjeto();
  }

  // Stops the child that runs and leaves nothing of the reference.
  void abandonar() {
    if (hijo_) hijo_->detener();
    hijo_.reset();
    if (paso_ != Paso::Espera) generada_.restaurar();
    paso_ = Paso::Terminada;
    std::error_code e;
    fs::remove_all(carpeta_, e);
  }

 private:
  enum class Paso { Espera, Generador, Motor, Calculada, Fallida, Terminada };
  // The engine's own folders: its logs, its results and what it puts beside
  // the program.
  static constexpr std::pair<const char*, const char*> kCarpetasPropias[] = {
      {"VATRO_TEMPORAL", "Temporal"}, {"VATRO_RESULTADOS", "Resultados"}, {"VATRO_AUXILIAR", "Programa"}};

  void arrancar(const char* programa, const std::vector<std::string>& palabras, int etapa, Paso paso) {
    const auto variable = [this](const char* nombre, const char* carpeta) {
      return std::string(nombre) + "=" + (carpeta_ / carpeta).string() + "/";
    };
    // The generator reads the object's table from the installation's
    // results folder: only its error log is its own.
    std::vector<std::string> variables;
    for (const auto& [nombre, carpeta] : kCarpetasPropias)
      if (paso == Paso::Motor || variables.empty()) variables.push_back(variable(nombre, carpeta));
    if (paso == Paso::Motor && objetoTerminado_) retirarResumenObjeto();
    hijo_ = calculo_.arrancar(programa, palabras, variables);
    nombre_ = nombreHijo(programa, palabras);
    if (!hijo_) {
      paso_ = Paso::Fallida;
      fallo_ = [] { Error::dameInstancia()->mostrarError(56, kPrograma); };
      return;
    }
    paso_ = paso;
    etapa_ = etapa;
    anunciado_ = false;
  }

  void retirarResumenObjeto() {
    if (resumenRetirado_) return;
    resumenRetirado_ = true;
    borrar(dirs().dameRutaTemporal("ResumenRCC.bin"));
  }

  // Moves every file and folder of `de` into the folder `a`, each over the
  // one of the same name (whatever its case) that was there.
  static bool unir(const fs::path& de, const std::string& a) {
    std::error_code e;
    const fs::path destino = plataforma::buscarFichero(a).value_or(plataforma::rutaLocal(a));
    bool bien = true;
    for (const fs::directory_entry& f : fs::directory_iterator(de, e)) {
      const fs::path donde = destino / f.path().filename();
      std::error_code error;
      if (const auto anterior = plataforma::buscarFichero(donde.string())) fs::remove_all(*anterior, error);
      fs::rename(f.path(), donde, error);
      bien = bien && !error;
    }
    return bien && !e;
  }

  CalculoDemanda& calculo_;
  const bool chile_;
  fs::path carpeta_;
  Paso paso_ = Paso::Espera;
  bool preparada_ = false, carpetasHechas_ = false, objetoTerminado_ = false, resumenRetirado_ = false;
  bool anunciado_ = false;
  bool alLado_ = false;
  std::unique_ptr<plataforma::HijoConAvance> hijo_;
  int etapa_ = -1;
  std::string meteo_, zona_;
  // The running (or last) child's name for the user.
  std::string nombre_;
  // The generator's output as it was before it ran.
  CopiaResultados generada_;
  // What the user is shown of a failure, once the object run has ended.
  std::function<void()> fallo_;
};

bool CalculoDemanda::calcularDemanda() {
  if (!reservar()) return false;
  // The files as they were before this calculation (borrarResultadosAnteriores
  // may have kept them already).
  guardarAnteriores();
  cancelado_ = false;
  paradaRequisitos_ = false;
  restaurado_ = false;
  const bool hecho = calcularObjetoYReferencia();
  calculada_ = true;
  if (entorno_.cancelado()) {
    cancelado_ = true;
    restaurarResultados();
    return false;
  }
  // A calculation that fails at any stage leaves the results, codes and run
  // log it found, as a cancelled one does: an object result of this run
  // beside an earlier reference, or without the code that binds both, is
  // no calculation's.  A stop on unmet minimum requirements leaves the log
  // the requirements window showed.
  if (!hecho) {
    if (paradaRequisitos_) retirarParciales();
    else restaurarResultados();
    restaurado_ = !paradaRequisitos_;
  }
  return hecho;
}

bool CalculoDemanda::calcularObjetoYReferencia() {
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  resumenes_ = ResumenesFicheros();
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  if (!fichero_.escribirFicheroBDL(dirs().dameRutaDatos("NewBDL.inp"), modo)) {
    Error::dameInstancia()->mostrarError(0, dirs().dameRutaDatos("NewBDL.inp"));
    return false;
  }
  if (!FicheroLog::dameInstancia()->esCorrecto()) {
    entorno_.mostrarErrores();
    return false;
  }
  // The engine needs the object's input alone: once the checks before it
  // pass it starts, and the reference's input (which the generator reads
  // only after the object run announced its element table) and the
  // progress window are made while it runs.  Whatever stops the
  // calculation first, both inputs are written.
  const bool preparado = prepararMotor();
  std::unique_ptr<plataforma::HijoConAvance> objeto;
  if (preparado) objeto = empezar(kRavix, palabrasObjeto(), -1, kPrograma);
  if (!fichero_.escribirFicheroReferencia(dirs().dameRutaDatos("NewBDL.inp2"), modo)) {
    if (objeto) objeto->detener();
    Error::dameInstancia()->mostrarError(0, dirs().dameRutaDatos("NewBDL.inp2"));
    return false;
  }
  if (!objeto) return false;

  const bool chile = idioma() == Idioma::kChileno;
  ProgresoCalculo progreso(entorno_, etapasDemanda());
  if (entorno_.cancelado()) {
    objeto->detener();
    return false;
  }
  entorno_.avanzar(kObjeto, 0, objeto->texto);
  // The reference's runs start once the object run's element table is
  // complete and go on beside it.
  Referencia referencia(*this, chile);
  referencia.preparar();
  for (;;) {
    // The generator starts as soon as the table is seen, before the window
    // answers for the object run's report.
    const bool sigue = objeto->atender();
    const bool empieza = sigue && !referencia.empezada() && !objeto->tabla.empty();
    if (empieza) referencia.empezar(objeto->tabla, true, false);
    mostrarAvance(*objeto, kObjeto, sigue);
    if (!sigue) break;
    referencia.atender();
    if (entorno_.cancelado()) {
      objeto->detener();
      return false;
    }
    plataforma::esperarHijos({objeto.get(), referencia.hijo()}, 100);
  }
  if (entorno_.cancelado()) return false;
  resultadoHijo_ = objeto->resultado;
  const int codigo = objeto->resultado.codigo;
  if (objeto->resultado.senal == 0 && codigo == 2) {
    paradaRequisitos_ = true;
    // The engine stopped on unmet minimum requirements: their log.
    if (copiar(dirs().dameRutaTemporal(), "newbdl.log", nombreProyecto() + ".log"))
      entorno_.mostrarRequerimientos(nombreProyecto());
    return false;
  }
  if (codigo != 0) {
    mostrarErrorCalculo();
    return false;
  }

  if (!copiar(dirs().dameRutaResultados(), "newbdl.res", nombreObjeto() + ".res")) return false;
  if (!chile && modo == 4 && !copiar(dirs().dameRutaTemporal(), "ResumenRCC.bin", "ResumenRCC_O.bin"))
    return false;
  referencia.objetoTerminado();
  // An object run that announced no table left it with its results.
  if (!referencia.empezada()) referencia.empezar(dirs().dameRutaResultados("NewBDL.tbl"), false);
  // While the reference runs on, the digests both codes take of the engine
  // input and of the object's result (neither changes any more).
  if (referencia.hijo()) {
    inspector resumenes;
    resumenes.usarResumenes(&resumenes_);
    resumenes.resumenDatosFichero(rutaEntradaCodigos());
    resumenes.resumenFichero(dirs().dameRutaResultados(nombreObjeto() + ".res"));
  }
  // Each code binds its result to the other one, so both follow the two
  // runs; the Chilean reference has none.
  if (!referencia.acabar() || !escribirCodigo(nombreObjeto()) ||
      (!chile && !escribirCodigo(nombreReferencia())))
    return false;
  if (!copiar(dirs().dameRutaTemporal(), "newbdl.log", nombreProyecto() + ".log")) return false;
  entorno_.habilitarResultados(true);
  return true;
}

bool CalculoDemanda::prepararMotor() {
  const std::string meteo = textoEdificio("Meteorologico");
  const std::string localidad = textoEdificio("Localidad");
  if (sinMeteorologia(meteo)) {
    Error::dameInstancia()->mostrarError(5);
    return false;
  }
  entorno_.habilitarResultados(false);
  if (!Ciudad::hayFicheroMeteorologico(meteo)) return false;
  if (idioma() == Idioma::kEspanol && !codigos_.verificarCodigoMeteo(localidad, meteo, 0)) {
    Error::dameInstancia()->mostrarError(57, localidad);
    return false;
  }
  return existePrograma(kRavix);
}

std::vector<std::string> CalculoDemanda::palabrasObjeto() const {
  const bool chile = idioma() == Idioma::kChileno;
  return {"newBDL.inp", textoEdificio("Meteorologico"), textoEdificio(chile ? "Cod Zona" : "Zona"), "rr",
          chile ? "Tablas(Chile).dat" : "Tablas(Dunar).dat"};
}

bool CalculoDemanda::referenciaTrasObjeto(bool chile) {
  if (!reservar()) return false;
  Referencia referencia(*this, chile);
  referencia.objetoTerminado();
  referencia.empezar(dirs().dameRutaResultados("NewBDL.tbl"), false);
  return referencia.acabar();
}

bool CalculoDemanda::calcularReferencia() { return referenciaTrasObjeto(false); }

bool CalculoDemanda::calcularReferenciaChile() { return referenciaTrasObjeto(true); }
