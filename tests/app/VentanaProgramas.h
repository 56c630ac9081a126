#pragma once
// The main window over a temporary installation with the built engine and
// reference-building generator, the installation's data and both example
// projects in its "proyectos" folder; the project commands are the
// program's own.  The documents opened are recorded, nothing else of the
// children is.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "results/Resultados.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResultadosVatro.h"
#include "tests/app/InstalacionVentana.h"

namespace pruebas {

// Runs the children for real and records the documents opened.
class ProcesosReales : public plataforma::ProcesosPosix {
 public:
  ProcesosReales() : anterior_(plataforma::instalarProcesos(this)) {}
  ~ProcesosReales() override { plataforma::instalarProcesos(anterior_); }
  bool abrirDocumento(const std::string& ruta) override {
    abiertos.push_back(ruta);
    return true;
  }
  std::vector<std::string> abiertos;

 private:
  plataforma::Procesos* anterior_;
};

// The weather check of the verification-code library reads the folders of
// the program it runs in, not the test's installation: it passes here.
struct CodigosMeteoValido : CodigosGrabados {
  bool verificarCodigoMeteo(const std::string&, const std::string&, unsigned char) override { return true; }
};

class VentanaProgramas : public InstalacionVentana {
 protected:
  // The window of the edition and language given, created.
  void preparar(unsigned char edicion, unsigned char idioma = Idioma::kEspanol) {
    namespace fs = std::filesystem;
    const fs::path bin(VATRO_BIN_DIR);
    for (const char* p : {"ravix", "libravix_ventana.so", "bastel"}) fs::copy_file(bin / p, tmp.ruta() / p);
    for (const char* c : {"Libreria", "Meteorologia"})
      fs::copy(bin / c, tmp.ruta() / c, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* c : {"Datos", "Temporal", "Resultados", "proyectos"})  // no documents folder yet
      fs::create_directories(tmp.ruta() / c);
    ponerClave("DOC", "Documentos\\");
    for (const char* e : {"vivienda", "oficina"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / e / (std::string(e) + ".CTE"),
                    tmp.ruta() / "proyectos" / (std::string(e) + ".CTE"));
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Resultados::registrar();
    ResultadosVatro::registrar();
    Version::dameInstancia()->ponVersion(edicion);
    Idioma::dameInstancia()->ponIdioma(idioma);
    VentanasEditores editores = ventanas.todas();
    if (horariosPropios) editores.horarios = horariosPropios;
    if (propias) propias(editores);
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{editores, nullptr, &meteo});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) {
      modales.push_back(&d);
      alMostrar(d);
    };
    ASSERT_TRUE(ventana->FormCreate());
  }
  void TearDown() override {
    borrarVentana();
    CaleRefri::destruirInstancia();
    InstalacionVentana::TearDown();
  }
  std::string rutaEjemplo(const std::string& ejemplo) const { return tmp.fichero("proyectos/" + ejemplo + ".CTE"); }
  // The avisos shown since the last look, each as a failure.
  void sinAvisos() {
    for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
    avisos.olvidar();
  }

  ProcesosReales reales;
  CodigosMeteoValido meteo;
  // A schedule editor of the test in place of the recorded one (not owned).
  VentanaHorarios* horariosPropios = nullptr;
  // The program's own windows a test puts in place of the recorded ones.
  std::function<void(VentanasEditores&)> propias;
};

}  // namespace pruebas
