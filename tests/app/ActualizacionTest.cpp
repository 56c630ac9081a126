#include "tests/app/InstalacionVentana.h"
#include "tests/app/ServidorPrueba.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "app/Actualizacion.h"

using namespace pruebas;
using actualizacion::kSinConexion;

TEST(Actualizacion, DireccionDelServidor) {
  using actualizacion::servidorDe;
  EXPECT_FALSE(servidorDe(""));
  EXPECT_FALSE(servidorDe("  "));
  EXPECT_EQ(servidorDe("actualizaciones.example.org"), "https://actualizaciones.example.org");
  EXPECT_EQ(servidorDe("https://a.example.org/"), "https://a.example.org");
  EXPECT_EQ(servidorDe("http://127.0.0.1:8080/"), "http://127.0.0.1:8080");
  EXPECT_EQ(servidorDe("HTTPS://a.example.org"), "HTTPS://a.example.org");
  EXPECT_FALSE(servidorDe("ftp://a.example.org"));
  EXPECT_FALSE(servidorDe("file:///etc/passwd"));
}

TEST(Actualizacion, ValorDeFecha) {
  using actualizacion::valorFecha;
  EXPECT_EQ(valorFecha("2007 11 15 2"), 2007111502);
  EXPECT_EQ(valorFecha("2007 11 15 1\r\n"), 2007111501);
  EXPECT_GT(*valorFecha("2007 11 15 2"), *valorFecha("2007 11 15 1"));
  EXPECT_FALSE(valorFecha("2007 11 15"));
  EXPECT_FALSE(valorFecha("<html>"));
  EXPECT_FALSE(valorFecha(""));
}

TEST(Actualizacion, FechaVistaYSiguienteComprobacion) {
  using actualizacion::leerVisto;
  using actualizacion::siguienteComprobacion;
  struct Caso {
    const char* visto;
    QDate siguiente;
  };
  const Caso casos[] = {{"25/03/2007", QDate(2007, 4, 1)},
                        {"10/12/2007", QDate(2007, 12, 14)},
                        {"24/02/2007", QDate(2007, 2, 28)},
                        {"26/12/2007\r\n", QDate(2008, 1, 1)}};
  for (const Caso& c : casos) {
    const auto f = leerVisto(c.visto);
    ASSERT_TRUE(f) << c.visto;
    EXPECT_EQ(siguienteComprobacion(*f), c.siguiente) << c.visto;
  }
  for (const char* malo : {"", "xx", "1/1/2007", "32/01/2007", "10/13/2007", "ab/cd/efgh"}) {
    EXPECT_FALSE(leerVisto(malo)) << malo;
  }
}

TEST(Actualizacion, HistorialEnPiezasDe79) {
  const std::string larga(200, 'x');
  EXPECT_EQ(actualizacion::piezasHistorial("a\r\n\r\n" + larga + "\nb"),
            (std::vector<std::string>{"a", "", std::string(79, 'x'), std::string(79, 'x'),
                                      std::string(42, 'x'), "b"}));
  EXPECT_EQ(actualizacion::piezasHistorial("uno\n"), (std::vector<std::string>{"uno"}));
  // Runs count characters, not bytes.
  EXPECT_EQ(actualizacion::piezasHistorial(std::string(80, 'a') + "ñ")[1], "añ");
  std::string muchas;
  for (int i = 0; i < 100005; ++i) muchas += "l\n";
  EXPECT_EQ(actualizacion::piezasHistorial(muchas).size(), 100000u);
}

class Actualizaciones : public InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    actualizacion::tiempos() = {1000, 2000};
  }
  void TearDown() override {
    actualizacion::tiempos() = {};
    InstalacionVentana::TearDown();
  }
  // Nothing is left in the temporary folder by the downloads.
  void sinRestos() {
    const auto carpeta = tmp.ruta() / "Temporal";
    if (!std::filesystem::exists(carpeta)) return;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
      EXPECT_EQ(e.path().filename().string().rfind("descarga", 0), std::string::npos) << e.path();
    }
  }
  ServidorPrueba servidor;
};

TEST_F(Actualizaciones, FicheroDeControl) {
  struct Caso {
    const char* contenido;  // null: no file on the server
    bool foro;
  };
  const Caso casos[] = {{"true", true}, {"true\n", false}, {"false", false}, {nullptr, false}};
  TforVentanaPrincipal& v = crear();
  ponerClave(actualizacion::kClaveServidor, servidor.direccion());
  for (const Caso& c : casos) {
    if (c.contenido) servidor.poner(actualizacion::kControl, c.contenido);
    else servidor.poner(actualizacion::kControl, "no", 404);
    v.mostrarForo = !c.foro;
    EXPECT_TRUE(v.comprobarControl());
    EXPECT_EQ(v.mostrarForo, c.foro) << (c.contenido ? c.contenido : "(none)");
  }
  EXPECT_EQ(avisos.cuantos(), 0u);
  sinRestos();
}

TEST_F(Actualizaciones, SinServidorConfiguradoNoSeComprueba) {
  TforVentanaPrincipal& v = crear();
  EXPECT_FALSE(v.comprobarControl());
  EXPECT_FALSE(v.mostrarForo);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(Actualizaciones, ServidorInalcanzableOParadoTerminaConUnMensaje) {
  ServidorPrueba parado;
  parado.estancar();
  for (const std::string& direccion : {ServidorPrueba::direccionSinServidor(), parado.direccion()}) {
    avisos.olvidar();
    ponerClave(actualizacion::kClaveServidor, direccion);
    // The whole start-up, update check included, goes on after the message.
    const auto antes = std::chrono::steady_clock::now();
    TforVentanaPrincipal& v = crear();
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
    EXPECT_FALSE(v.mostrarForo);
    ASSERT_EQ(avisos.cuantos(), 1u) << direccion;
    EXPECT_EQ(avisos.ultimo().texto, kSinConexion);
    EXPECT_EQ(avisos.ultimo().titulo, "Información");
    EXPECT_TRUE(modales.empty());
    borrarVentana();
    Directorios::dameInstanciaEn(tmp.ruta().string());
    tmp.escribir("config.ini", "LIB = Libreria\\\r\nTMP = Temporal\\\r\n");
  }
  sinRestos();
}

TEST_F(Actualizaciones, FechasDelServidorYDeLaInstalacion) {
  struct Caso {
    const char* local;  // null: no "FechaActualizacion.txt"
    bool historial;
  };
  const Caso casos[] = {{"2007 11 15 1", true}, {"2007 11 15 2", false}, {"2007 11 16 0", false},
                        {nullptr, true}};
  ponerClave(actualizacion::kClaveServidor, servidor.direccion());
  servidor.poner(actualizacion::kFecha, "2007 11 15 2\r\n");
  servidor.poner(actualizacion::kHistorial, "Versión 1.1\r\n" + std::string(100, '-') + "\r\n");
  for (const Caso& c : casos) {
    if (c.local) tmp.escribir("FechaActualizacion.txt", c.local);
    else std::filesystem::remove(tmp.ruta() / "FechaActualizacion.txt");
    VistaFTP vista;
    std::vector<std::string> memo;
    int vistas = 0;
    vista.mostrarVentana = [&](TforVisuFTP& v) {
      ++vistas;
      memo.clear();
      for (const QString& l : v.mmVisu->toPlainText().split('\n')) memo.push_back(l.toStdString());
    };
    vista.compararFechas();
    EXPECT_EQ(vistas, c.historial ? 1 : 0) << (c.local ? c.local : "(none)");
    if (c.historial) {
      EXPECT_EQ(memo, (std::vector<std::string>{"Versión 1.1", std::string(79, '-'),
                                                std::string(21, '-')}));
    }
  }
  EXPECT_EQ(avisos.cuantos(), 0u);
  sinRestos();
}

TEST_F(Actualizaciones, HistorialQueFaltaLoDiceEnLaVentana) {
  ponerClave(actualizacion::kClaveServidor, servidor.direccion());
  VistaFTP vista;
  vista.descargarHistorial();
  EXPECT_EQ(vista.visu->mmVisu->toPlainText().toStdString(), actualizacion::kSinConexionHistorial);
}

TEST_F(Actualizaciones, UnaComprobacionCadaCuatroDias) {
  ponerClave(actualizacion::kClaveServidor, servidor.direccion());
  servidor.poner(actualizacion::kFecha, "2000 1 1 1");
  tmp.escribir("FechaActualizacion.txt", "2100 1 1 1");
  struct Caso {
    const char* visto;  // null: no "visto.vt"
    QDate hoy;
    bool comprueba;
  };
  const Caso casos[] = {{"25/03/2007", QDate(2007, 4, 1), false},
                        {"25/03/2007", QDate(2007, 4, 2), true},
                        {"10/12/2007", QDate(2007, 12, 14), false},
                        {"10/12/2007", QDate(2007, 12, 15), true},
                        {nullptr, QDate(2007, 4, 1), true},
                        {"\x01\x02garbage", QDate(2007, 4, 1), true}};
  for (const Caso& c : casos) {
    if (c.visto) tmp.escribir("visto.vt", c.visto);
    else std::filesystem::remove(tmp.ruta() / "visto.vt");
    const std::size_t antes = servidor.pedidos().size();
    VistaFTP vista;
    vista.hoy = c.hoy;
    vista.mostrarVentana = [](TforVisuFTP&) {};
    vista.comprobarActualizacion();
    SCOPED_TRACE(c.visto ? c.visto : "(none)");
    EXPECT_EQ(servidor.pedidos().size(), antes + (c.comprueba ? 1 : 0));
    EXPECT_EQ(tmp.leer("visto.vt"),
              c.comprueba ? c.hoy.toString("dd/MM/yyyy").toStdString() : std::string(c.visto));
  }
}

TEST_F(Actualizaciones, ElDiaVistoSeGuardaTambienSinConexion) {
  ponerClave(actualizacion::kClaveServidor, ServidorPrueba::direccionSinServidor());
  VistaFTP vista;
  vista.hoy = QDate(2007, 3, 25);
  vista.comprobarActualizacion();
  EXPECT_EQ(tmp.leer("visto.vt"), "25/03/2007");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, kSinConexion);
}

TEST_F(Actualizaciones, CancelarConexionTerminaLaDescarga) {
  ServidorPrueba parado;
  parado.estancar();
  ponerClave(actualizacion::kClaveServidor, parado.direccion());
  actualizacion::tiempos() = {1000, 60000};
  VistaFTP vista;
  QTimer::singleShot(200, [&] { vista.conexion->btnCancelar->click(); });
  const auto antes = std::chrono::steady_clock::now();
  vista.compararFechas();
  EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
  // The user's cancel is no failure to report.
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(Actualizaciones, FicheroDeControlGrandeSeLeeAcotado) {
  ponerClave(actualizacion::kClaveServidor, servidor.direccion());
  servidor.poner(actualizacion::kControl, "true" + std::string(1 << 20, ' '));
  TforVentanaPrincipal& v = crear();
  EXPECT_TRUE(v.comprobarControl());
  EXPECT_FALSE(v.mostrarForo);
  const auto d = actualizacion::descargar(servidor.direccion(), actualizacion::kControl, 10);
  EXPECT_EQ(d.estado, plataforma::EstadoDescarga::Bien);
  EXPECT_EQ(d.contenido, "true      ");
  sinRestos();
}
