// A database file that does not read whole (empty, binary, UTF-16, cut
// short, a record or value its reader could not take) is refused with a
// message naming the file and line, and nothing is ever written over it:
// not by "Guardar", not by the return to Vatro, not by "Guardar libreria".
#include <filesystem>
#include <random>
#include <tuple>

#include "library/bdLibreria.h"
#include "platform/Ficheros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

namespace fs = std::filesystem;
using plataforma::Respuesta;
using pruebas::InstalacionTesmo;

std::string pequena() {
  std::string t;
  plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/tests/library/data/Pequena.bdc", t);
  return t;
}

std::size_t lineaDe(const std::string& texto, const std::string& trozo) {
  const std::size_t p = texto.rfind(trozo);  // the last: a second record of a name is the one refused
  return 1 + static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<long>(p), '\n'));
}

struct Danado {
  const char* caso;
  std::string bytes;
  std::string mensaje;  // what follows "El fichero <path>"
};

std::vector<Danado> danados() {
  const std::string base = pequena();
  std::vector<Danado> v;
  v.push_back({"vacio", "", " está vacío."});
  v.push_back({"blancos", "\r\n  \r\n", " está vacío."});
  std::mt19937 azar(121);
  std::string aleatorio(4096, '\0');
  for (char& c : aleatorio) c = static_cast<char>(azar() & 0xFF);
  aleatorio.replace(0, 2, "ab");
  v.push_back({"aleatorio", aleatorio, " no es un fichero de texto: tiene un carácter no válido en la línea "});
  std::string utf16 = "\xFF\xFE";
  for (char c : base) utf16 += std::string{c, '\0'};
  v.push_back({"utf16", utf16, " no es un fichero de texto: está escrito en UTF-16 (línea 1)."});
  v.push_back({"texto", "Lista de la compra\r\npan\r\n", " no es una base de datos: no tiene ningún registro."});
  // Cut inside a record: three lines after the head of "EPS".
  const std::size_t eps = base.find("\"EPS\" = MATERIAL");
  std::size_t corte = eps;
  for (int i = 0; i < 4; ++i) corte = base.find('\n', corte) + 1;
  v.push_back({"cortado", base.substr(0, corte),
               " está incompleto: el registro \"EPS\" de la línea " + std::to_string(lineaDe(base, "\"EPS\" =")) +
                   " no termina (falta su línea \"..\")."});
  const std::size_t mitad = base.rfind("\n", base.size() / 2) + 1;
  v.push_back({"mitad", base.substr(0, mitad), " está incompleto: "});
  // A record its list could not take: a second material of a name.
  std::string doble = base;
  doble.insert(base.find("\"Mortero\" = MATERIAL"), base.substr(eps, base.find("..", eps) + 4 - eps));
  v.push_back({"repetido", doble,
               " no se ha leído entero:\nMATERIAL: EPS no se ha cargado correctamente. (línea " +
                   std::to_string(lineaDe(doble, "\"EPS\" =")) + ")"});
  // A value its field refuses.
  std::string fuera = base;
  fuera.replace(fuera.find("0.037"), 5, "-5");
  v.push_back({"fuera de rango", fuera,
               " no se ha leído entero:\nEPS, Conductividad: -5.000000 < "});
  // A record of a kind no list reads (a misspelt kind): the next save would drop it.
  std::string tipo = base;
  tipo.replace(tipo.find("\"Tabique\" = LAYERS"), 18, "\"Tabique\" = LAYER");
  v.push_back({"tipo desconocido", tipo,
               " no se ha leído entero:\n\"Tabique\" = LAYER: registro de tipo desconocido, no se ha leído (línea " +
                   std::to_string(lineaDe(tipo, "\"Tabique\" =")) + ")"});
  // A misspelt key: its value's default would be saved over what the file held.
  std::string clave = base;
  clave.replace(clave.find("DENSITY", eps), 7, "DENSIT");
  v.push_back({"clave desconocida", clave,
               " no se ha leído entero:\n\"EPS\" (MATERIAL), DENSIT: palabra desconocida, no se ha leído (línea " +
                   std::to_string(lineaDe(clave, "DENSIT ")) + ")"});
  // A material's thickness bounds are read within what a layer can be
  // (0 to 10 m), not within the fields' own ranges, which the catalogue does
  // not keep.
  const std::size_t minimo = base.find("THICKNESS_MIN", eps), maximo = base.find("THICKNESS_MAX", eps);
  for (const auto& [clave, donde, valor, texto] :
       {std::tuple{"THICKNESS_MIN", minimo, "1e30", "1e+30"}, std::tuple{"THICKNESS_MAX", maximo, "-1e30", "-1e+30"},
        std::tuple{"THICKNESS_MAX", maximo, "11", "11"}}) {
    std::string t = base;
    const std::size_t a = t.find_first_of("0123456789", donde), b = t.find('\n', a);
    t.replace(a, b - a, valor);
    v.push_back({"espesor límite fuera de rango", t,
                 std::string(" no se ha leído entero:\n\"EPS\", ") + clave + " = " + texto +
                     ": fuera de rango (admite de 0 a 10 m) (línea " +
                     std::to_string(1 + std::count(t.begin(), t.begin() + static_cast<long>(a), '\n')) + ")"});
  }
  // So is each layer's thickness of a construction.
  for (const char* capa : {"1e30", "-0.05"}) {
    std::string t = base;
    const std::size_t a = t.find("0.050000,", t.find("\"Fachada\" = LAYERS"));
    t.replace(a, 8, capa);
    v.push_back({"espesor de capa fuera de rango", t,
                 std::string(" no se ha leído entero:\n\"Fachada\", THICKNESS = ") + (capa[0] == '1' ? "1e+30" : capa) +
                     ": fuera de rango (admite de 0 a 10 m) (línea " +
                     std::to_string(1 + std::count(t.begin(), t.begin() + static_cast<long>(a), '\n')) + ")"});
  }
  // A misspelt key of a window type, a frame or a thermal bridge, and of the
  // database's own setting.
  for (const auto& [registro, tipo, bien, mal] :
       {std::tuple{"\"Ventana PVC\"", "GAP", "ISDOOR", "ISDOO"},
        std::tuple{"\"PVC dos camaras\"", "NAME-FRAME", "FRAME-WIDTH", "FRAME-WIDT"},
        std::tuple{"\"PT pilar\"", "BRIDGE", "FRSI", "FRS"}}) {
    std::string t = base;
    t.replace(t.find(bien, t.find(std::string(registro) + " = " + tipo)), std::string(bien).size(), mal);
    v.push_back({"clave desconocida de un registro", t,
                 std::string(" no se ha leído entero:\n") + registro + " (" + tipo + "), " + mal +
                     ": palabra desconocida, no se ha leído (línea " +
                     std::to_string(lineaDe(t, std::string(mal) + " ")) + ")"});
  }
  std::string templary = base;
  templary.replace(templary.find("TEMPLARY"), 8, "TEMPLAR");
  v.push_back({"clave desconocida fuera de registro", templary,
               " no se ha leído entero:\nTEMPLAR: palabra desconocida fuera de todo registro, no se ha leído (línea " +
                   std::to_string(lineaDe(templary, "TEMPLAR ")) + ")"});
  return v;
}

class FicherosDanadosTest : public InstalacionTesmo {
 protected:
  std::string leer(const std::string& ruta) const {
    std::string bytes;
    plataforma::leerBytes(ruta, bytes);
    return bytes;
  }
  // The one message shown names the file and says what is wrong.
  void esperarMensaje(const Danado& d, const std::string& ruta) {
    ASSERT_EQ(avisos.cuantos(), 1u) << d.caso;
    EXPECT_EQ(avisos.ultimo().texto.rfind("El fichero " + ruta + d.mensaje, 0), 0u)
        << d.caso << ": " << avisos.ultimo().texto;
  }
};

TEST_F(FicherosDanadosTest, AbrirLoRechazaYNadaLoSobrescribe) {
  for (const Danado& d : danados()) {
    const std::string ruta = tmp.escribir(std::string(d.caso) + ".bdc", d.bytes);
    avisos.olvidar();
    VistaGestorBD* c = abrir(ruta);
    esperarMensaje(d, ruta);
    // No window is left on it, so "Guardar" has nothing to write.
    EXPECT_EQ(c, nullptr) << d.caso;
    const std::size_t pedidos = dialogos.pedidos().size();
    principal->mnuGuardarClick();
    principal->mnuGuardarcomoClick();
    EXPECT_EQ(leer(ruta), d.bytes) << d.caso;
    EXPECT_FALSE(fs::exists(ruta + ".tmp~")) << d.caso;
    EXPECT_EQ(dialogos.pedidos().size(), pedidos) << d.caso;
  }
}

TEST_F(FicherosDanadosTest, LaVueltaAVatroNoLoSobrescribe) {
  for (const Danado& d : danados()) {
    SCOPED_TRACE(d.caso);
    principal = std::make_unique<TforPrincipal>();
    principal->show();
    const std::string ruta = tmp.escribir(std::string("Temporal/") + d.caso + ".bdc", d.bytes);
    avisos.olvidar();
    principal->abrirLineaComandos(ruta, true);
    esperarMensaje(d, ruta);
    EXPECT_EQ(principal->controladorActivo(), nullptr);
    avisos.responder(Respuesta::Si);
    principal->mnuSalirClick();
    EXPECT_EQ(leer(ruta), d.bytes);
  }
}

TEST_F(FicherosDanadosTest, GuardarEnUnaLibreriaQueNoSeLeeNoLaEscribe) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  for (const Danado& d : danados()) {
    const std::string ruta = tmp.escribir(std::string("Libreria/") + d.caso + ".inp", d.bytes);
    avisos.olvidar();
    dialogos.responder(ruta);
    c->guardarEnLibreria();
    ASSERT_GE(avisos.cuantos(), 1u) << d.caso;
    EXPECT_EQ(avisos.vistos()[0].texto.rfind("El fichero " + ruta + d.mensaje, 0), 0u)
        << d.caso << ": " << avisos.vistos()[0].texto;
    EXPECT_EQ(c->libreria(), nullptr) << d.caso;
    EXPECT_EQ(leer(ruta), d.bytes) << d.caso;
  }
}

// The shipped databases read whole, as a check that the refusals above
// take nothing sound for damage.
TEST_F(FicherosDanadosTest, LasBasesDeDatosDistribuidasSeLeenEnteras) {
  for (const auto& e : fs::directory_iterator(std::string(VATRO_SOURCE_DIR) + "/data/Libreria")) {
    std::string extension = e.path().extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (extension != ".bdc") continue;
    GestorBD bd("Prueba", bdLibreria::kUsuario);
    EXPECT_TRUE(bd.leerFichero(e.path().string())) << e.path();
  }
  EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : "");
}

}  // namespace
