// A reader of the suite run on one file, for the mutation run
// (scripts/mutaciones): `lector_mutaciones KIND FILE`.  Every message the
// reader shows goes to standard error, one line each; the exit code says
// how the read ended:
//   0  read (standard output says what was read)
//   1  refused, with at least one message
//   2  refused without a word (itself a fault)
//   3  unknown kind or missing arguments
//   4  read, with a message that lists what was passed over or not taken
//      (the readers that read the rest of a file and say what they left)
// A kind is one entry of kLectores: add a reader there.
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include <vtkPolyData.h>

#include "averaging/Proyectos.h"
#include "core/ClavesMotor.h"
#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/FabricaObjetos.h"
#include "core/Poligono.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "editors/planos/LeerDXF.h"
#include "hvac/Climatizacion.h"
#include "hvac/driver/FicherosHVAC.h"
#include "library/GestorBD.h"
#include "library/bdLibreria.h"
#include "library/bdMateriales.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "project/FicheroProyecto.h"
#include "results/codes/inspector.h"
#include "model/conditions/LibreriaCondiciones.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

class AvisosImpresos : public plataforma::Avisos {
 public:
  void mensaje(const std::string& texto, const std::string& titulo, plataforma::Icono) override {
    std::cerr << titulo << ": " << texto << "\n";
    ++cuantos;
  }
  plataforma::Respuesta pregunta(const std::string& texto, const std::string& titulo, plataforma::Botones b,
                                 plataforma::Icono) override {
    std::cerr << titulo << " (pregunta): " << texto << "\n";
    ++cuantos;
    return plataforma::respuestaPorDefecto(b);
  }
  int cuantos = 0;
};

// How a read ended.
enum class Fin { Leido, Rechazado, ConAviso };

struct Lector {
  const char* tipo;
  // Whether the file was read (and said what it left); what was read on
  // standard output.
  std::function<Fin(const std::string& ruta)> leer;
};

Fin leido(bool si) { return si ? Fin::Leido : Fin::Rechazado; }

bool ficheroNormal(const std::string& ruta, std::uintmax_t mayor) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= mayor;
}

// The HVAC file into the lists of its kind; what it passed over is said on
// standard output (the file was still read).
Fin leerHVAC(const std::string& ruta, std::uint8_t lista) {
  Directorios::dameInstanciaEn(std::filesystem::current_path().string());
  FabricaObjetos::vaciar();
  Climatizacion::registrar();
  const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(ruta, lista);
  if (!r.leido) {
    plataforma::mostrarMensaje(r.error, "Error", plataforma::Icono::Error);
    return Fin::Rechazado;
  }
  std::cout << "leído\n";
  // What the program tells of the elements passed over and of the values
  // outside a building's plant.
  Fin fin = Fin::Leido;
  for (const std::string& aviso : {hvac::avisoOmitidos(r, ruta), hvac::avisoInusuales(r, ruta)})
    if (!aviso.empty()) {
      plataforma::mostrarMensaje(aviso, "Aviso", plataforma::Icono::Aviso);
      fin = Fin::ConAviso;
    }
  return fin;
}

AvisosImpresos* gAvisos = nullptr;

// The installation of the current folder (its config.ini names the library
// folder where the file stands), with the model's kinds as the program has
// them.
void instalacionAqui() {
  Directorios::dameInstanciaEn(std::filesystem::current_path().string());
  FabricaObjetos::vaciar();
  Libreria::registrar();
  Poligono::registrar();
  Modelo::registrar();
}

// A user store of the library folder, read as the schedule windows read it:
// read whole when it said nothing.
template <class Lista>
Fin leerAlmacen(const std::string&) {
  instalacionAqui();
  Lista* l = Lista::dameListaUsuario();
  l->leerUsuario();
  if (gAvisos->cuantos > 0) return Fin::Rechazado;
  std::cout << l->dameNumeroHijos() << " horarios\n";
  return Fin::Leido;
}

// The project reader as the open command runs it, over the installation of
// the current folder (its standard schedules, conditions and bridges
// loaded): refused, or opened with a message of what it did not take.
class EntornoImpreso : public EntornoLectura {
 public:
  void mostrarLista(const std::string& titulo, const std::string& etiqueta,
                    const std::vector<std::string>& nombres) override {
    std::cerr << titulo << ": " << etiqueta << "\n";
    for (const std::string& n : nombres) std::cerr << "  " << n << "\n";
    ++gAvisos->cuantos;
  }
};

Fin leerProyecto(const std::string& ruta) {
  instalacionAqui();
  FicheroLog::dameInstancia();
  LeerBDL estandar(Directorios::dameInstancia()->dameRutaLibreria("COF.LIB"));
  bdHorariosSemanales::dameInstancia(0)->leerBDL(&estandar);
  bdHorariosDiarios::dameInstancia(0)->leerBDL(&estandar);
  bdHorariosAnuales::dameInstancia(0)->leerBDL(&estandar);
  bdCondicionOperacion::dameInstancia(0)->leerBDL(&estandar);
  FicheroProyecto::cargarPuentesEstandar();
  const int antes = gAvisos->cuantos;
  FicheroProyecto fichero([](const std::string&) { return true; });
  EntornoImpreso entorno;
  const bool todo = fichero.leerFicheroProyecto(ruta, entorno);
  if (fichero.ficheroRechazado()) return Fin::Rechazado;
  if (gAvisos->cuantos > antes) return Fin::ConAviso;
  // Read without a word, yet not whole: itself a fault (code 2).
  if (!todo) {
    gAvisos->cuantos = 0;
    return Fin::Rechazado;
  }
  std::cout << "proyecto leído\n";
  return Fin::Leido;
}

// Quenta's load of one project (its file in obras/, its results in the
// installation's results folder), as "Calcular" loads and reads it.  The
// results are an engine's whose codes the calculation wrote: the side files
// are made anew over the file as it is, so that the read of its values is
// what is driven.  A file that is no regular one, or larger than any
// result, keeps the side files of the good one, as a file put in the
// results' place would.
Fin leerQuenta(const std::string& ruta) {
  instalacionAqui();
  const std::string nombre = "vivienda";
  if (ficheroNormal(ruta, 64u << 20))
    for (auto rol : {inspectorResultados::Rol::Objeto, inspectorResultados::Rol::Referencia}) {
      inspectorResultados codigo;
      codigo.calcularCodigo({nombre + "O", nombre + "R"}, rol, "entrada/NewBDL.inp", true);
      if (!codigo.escribirCodigo()) std::cout << "sin códigos nuevos\n";
    }
  const std::string proyecto = (std::filesystem::current_path() / "obras" / (nombre + ".CTE")).string();
  Proyectos p;
  p.anadirProyecto({" ", proyecto, " ", " ", " ", " ", " ", " ", " ", "1"});
  const int carga = p.cargarProyecto(0, proyecto);
  if (carga != Proyectos::kCorrecto) {
    plataforma::mostrarMensaje(p.mensajeCarga(0, carga), "Quenta", plataforma::Icono::Ninguno);
    return Fin::Rechazado;
  }
  for (bool referencia : {false, true})
    if (!p.leerResultados(0, referencia)) {
      plataforma::mostrarMensaje(p.mensajeLectura(0, referencia), "Quenta", plataforma::Icono::Ninguno);
      return Fin::Rechazado;
    }
  std::cout << p.dameCalefaccionObjeto(0) << " " << p.dameRefrigeracionObjeto(0) << " " << p.dameArea(0) << "\n";
  return Fin::Leido;
}

const Lector kLectores[] = {
    {"hvac-bd", [](const std::string& ruta) { return leerHVAC(ruta, bdLibreria::kEstandar); }},
    {"hvac-sistemas", [](const std::string& ruta) { return leerHVAC(ruta, 3); }},
    {"dxf",
     [](const std::string& ruta) {
       LeerDXF r;
       if (!r.leerVista3D(ruta, 1.0f)) return Fin::Rechazado;
       std::cout << r.segmentos().size() << " segmentos, " << r.capas().size() << " capas\n";
       return Fin::Leido;
     }},
    {"horarios-diarios", leerAlmacen<bdHorariosDiarios>},
    {"horarios-anuales", leerAlmacen<bdHorariosAnuales>},
    {"condiciones",
     [](const std::string& ruta) {
       instalacionAqui();
       const std::string aviso = condiciones::leerLibreriaEstandar(ruta);
       if (!aviso.empty()) plataforma::mostrarMensaje(aviso, "Información", plataforma::Icono::Informacion);
       return leido(aviso.empty());
     }},
    // Tesmo's open of a database file (its read; the window closes on a
    // refusal).
    {"bdc",
     [](const std::string& ruta) {
       instalacionAqui();
       GestorBD base("nombre", bdLibreria::kPrograma);
       if (!base.leerFichero(ruta) || gAvisos->cuantos > 0) return Fin::Rechazado;
       std::cout << base.dameMateriales()->dameNumeroHijos() << " materiales\n";
       return Fin::Leido;
     }},
    // The folders of the installation beside the program: a file that does
    // not read counts as none, and the program then says message 62.
    {"config-ini",
     [](const std::string& ruta) {
       Directorios::destruirInstancia();
       Directorios* d = Directorios::dameInstanciaEn(std::filesystem::path(ruta).parent_path().string());
       if (d->estaCargado() && gAvisos->cuantos == 0) {
         std::cout << "LIB = " << d->dameRutaLibreria() << "\n";
         return Fin::Leido;
       }
       plataforma::mostrarMensaje("El fichero de configuración no existe, el programa no se puede ejecutar.", "Error",
                                  plataforma::Icono::Error);
       return Fin::Rechazado;
     }},
    {"proyecto", leerProyecto},
    // Not a reader: the code file a report gets from the main program
    // ("<informe>.CLC" beside "<informe>.PDF"), for the mutation run's good
    // report.
    {"codigo-pdf",
     [](const std::string& ruta) {
       instalacionAqui();  // the codes' keys
       inspectorPDF codigo;
       codigo.calcularCodigo(ruta);
       const std::string clc = ruta.substr(0, ruta.size() - 4) + ".CLC";
       if (!codigo.escribirCodigo(clc)) {
         plataforma::mostrarMensaje("No se puede escribir " + clc, "Error", plataforma::Icono::Error);
         return Fin::Rechazado;
       }
       return Fin::Leido;
     }},
    {"quenta", leerQuenta},
    // Not a reader: the engine's key table written to the file, a line for
    // each key of a kind (file, kind, key, whole number, list, lower bound
    // and whether it is open, upper bound and whether it is open), for the
    // mutation run's values outside their limits.
    {"claves-motor",
     [](const std::string& ruta) {
       std::string t;
       const auto numero = [](double v) { return plataforma::formatoC("%.17g", v); };
       for (const clavesMotor::Clave& c : clavesMotor::tabla())
         for (std::string_view tipo : clavesMotor::tiposDe(c))
           t += std::string(c.fichero == clavesMotor::Fichero::Entrada ? "entrada" : "defectos") + "\t" +
                std::string(tipo) + "\t" + std::string(c.clave) + "\t" +
                (c.numero == clavesMotor::Numero::Entero ? "1" : "0") + "\t" + (c.lista ? "1" : "0") + "\t" +
                numero(c.minimo.valor) + "\t" + (c.minimo.abierta ? "1" : "0") + "\t" + numero(c.maximo.valor) +
                "\t" + (c.maximo.abierta ? "1" : "0") + "\n";
       if (!plataforma::escribirTexto(ruta, t)) {
         plataforma::mostrarMensaje("No se puede escribir " + ruta, "Error", plataforma::Icono::Error);
         return Fin::Rechazado;
       }
       return Fin::Leido;
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: lector_mutaciones TIPO FICHERO\n";
    return 3;
  }
  const std::string tipo = argv[1];
  for (const Lector& l : kLectores) {
    if (tipo != l.tipo) continue;
    AvisosImpresos avisos;
    gAvisos = &avisos;
    plataforma::instalarAvisos(&avisos);
    const Fin fin = l.leer(argv[2]);
    plataforma::instalarAvisos(nullptr);
    if (fin == Fin::Leido) return 0;
    if (fin == Fin::ConAviso) return 4;
    return avisos.cuantos > 0 ? 1 : 2;
  }
  std::cerr << "tipo desconocido: " << tipo << "\n";
  return 3;
}
