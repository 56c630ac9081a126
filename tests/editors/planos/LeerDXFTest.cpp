// The DXF reader turns the five entity kinds of the layers shown into
// segments whose origin is the lower-left corner of the whole drawing,
// whatever the drawing's header says and however its lines are written.
#include "editors/planos/LeerDXF.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <sys/stat.h>

#include <QImage>
#include <vtkCellArray.h>
#include <vtkPolyData.h>

#include "platform/Numeros.h"
#include "tests/editors/planos/InstalacionPlanos.h"

namespace {

// A drawing written pair by pair: group codes right-justified in three
// characters, as CAD programs write them.  Each step gives a new text.
class TextoDXF {
 public:
  TextoDXF par(int codigo, const std::string& valor) const {
    TextoDXF t = *this;
    t.texto_ += plataforma::formatoC("%3d", codigo) + fin_ + valor + fin_;
    return t;
  }
  TextoDXF conCRLF() const {
    TextoDXF t = *this;
    t.fin_ = "\r\n";
    return t;
  }
  TextoDXF capas(std::initializer_list<const char*> nombres) const {
    TextoDXF t = par(0, "SECTION").par(2, "TABLES").par(0, "TABLE").par(2, "LAYER").par(70, std::to_string(nombres.size()));
    for (const char* n : nombres) t = t.par(0, "LAYER").par(2, n).par(70, "0").par(62, "7").par(6, "CONTINUOUS");
    return t.par(0, "ENDTAB").par(0, "ENDSEC");
  }
  TextoDXF entidades() const { return par(0, "SECTION").par(2, "ENTITIES"); }
  TextoDXF fin() const { return par(0, "ENDSEC").par(0, "EOF"); }
  TextoDXF linea(const char* capa, double x1, double y1, double x2, double y2) const {
    return par(0, "LINE").par(8, capa).par(10, n(x1)).par(20, n(y1)).par(30, "0.0").par(11, n(x2)).par(21, n(y2)).par(31, "0.0");
  }
  TextoDXF ligera(const char* capa, int banderas, std::initializer_list<std::pair<double, double>> v) const {
    TextoDXF t = par(0, "LWPOLYLINE").par(8, capa).par(90, std::to_string(v.size())).par(70, std::to_string(banderas));
    for (auto [x, y] : v) t = t.par(10, n(x)).par(20, n(y));
    return t;
  }
  TextoDXF polilinea(const char* capa, int banderas, std::initializer_list<std::pair<double, double>> v) const {
    TextoDXF t = par(0, "POLYLINE").par(8, capa).par(66, "1").par(10, "0.0").par(20, "0.0").par(30, "0.0").par(70, std::to_string(banderas));
    for (auto [x, y] : v) t = t.par(0, "VERTEX").par(8, capa).par(10, n(x)).par(20, n(y)).par(30, "0.0");
    return t.par(0, "SEQEND").par(8, capa);
  }
  TextoDXF circulo(const char* capa, double x, double y, double r) const {
    return par(0, "CIRCLE").par(8, capa).par(10, n(x)).par(20, n(y)).par(30, "0.0").par(40, n(r));
  }
  TextoDXF arco(const char* capa, double x, double y, double r, double a0, double a1) const {
    return par(0, "ARC").par(8, capa).par(10, n(x)).par(20, n(y)).par(40, n(r)).par(50, n(a0)).par(51, n(a1));
  }
  // Text as it stands, after the pairs.
  TextoDXF mas(const std::string& texto) const {
    TextoDXF t = *this;
    t.texto_ += texto;
    return t;
  }
  const std::string& texto() const { return texto_; }

 private:
  static std::string n(double v) { return plataforma::formatoC("%.6f", v); }
  std::string texto_;
  std::string fin_ = "\n";
};

class LeerDXFTest : public pruebas::InstalacionPlanos {
 protected:
  std::string escribir(const TextoDXF& d, const std::string& nombre = "plano.dxf") {
    return tmp.escribir("fuera/" + nombre, d.texto());
  }
  // Reads in the 3D mode at the unit; the poly data and the reader's
  // segments must agree.
  vtkSmartPointer<vtkPolyData> leer3D(LeerDXF& r, const TextoDXF& d, float unidad = 1.0f) {
    auto p = r.leerVista3D(escribir(d), unidad);
    if (p) {
      EXPECT_EQ(p->GetNumberOfPoints(), static_cast<vtkIdType>(r.puntos().size()));
      EXPECT_EQ(p->GetNumberOfLines(), static_cast<vtkIdType>(r.segmentos().size()));
    }
    return p;
  }
};

TEST_F(LeerDXFTest, UnaLineaEnMilimetrosEmpiezaEnElOrigen) {
  LeerDXF r;
  auto p = leer3D(r, TextoDXF().entidades().linea("0", 1000, 2000, 1500, 2000).fin(), 0.001f);
  ASSERT_TRUE(p);
  ASSERT_EQ(r.puntos().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    double q[3];
    p->GetPoint(i, q);
    EXPECT_NEAR(q[0], i == 0 ? 0.0 : 0.5, 1e-6);
    EXPECT_NEAR(q[1], 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(q[2], 0.00005);
  }
  EXPECT_NEAR(r.extension().minimoX, 1.0, 1e-6);
  EXPECT_NEAR(r.extension().maximoX, 1.5, 1e-6);
  EXPECT_NEAR(r.extension().minimoY, 2.0, 1e-6);
  EXPECT_NEAR(r.extension().maximoY, 2.0, 1e-6);
  vtkIdType n = 0;
  const vtkIdType* ids = nullptr;
  p->GetLines()->InitTraversal();
  ASSERT_TRUE(p->GetLines()->GetNextCell(n, ids));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(ids[0], 0);
  EXPECT_EQ(ids[1], 1);
}

// Points and segments of each kind; a polyline is closed by its flags'
// first bit, whatever the other bits.
TEST_F(LeerDXFTest, PuntosYSegmentosDeCadaEntidad) {
  const std::initializer_list<std::pair<double, double>> cuadrado = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::initializer_list<std::pair<double, double>> abc = {{0, 0}, {3, 0}, {3, 2}};
  struct Caso {
    const char* nombre;
    TextoDXF dibujo;
    std::size_t puntos;
    std::vector<std::array<int, 2>> segmentos;
  };
  const std::vector<Caso> casos = {
      {"ligera abierta", TextoDXF().entidades().ligera("0", 0, cuadrado).fin(), 4, {{0, 1}, {1, 2}, {2, 3}}},
      {"ligera cerrada", TextoDXF().entidades().ligera("0", 1, cuadrado).fin(), 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"ligera 129", TextoDXF().entidades().ligera("0", 129, cuadrado).fin(), 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"polilinea abierta", TextoDXF().entidades().polilinea("0", 0, abc).fin(), 3, {{0, 1}, {1, 2}}},
      {"polilinea cerrada", TextoDXF().entidades().polilinea("0", 1, abc).fin(), 3, {{0, 1}, {1, 2}, {2, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LeerDXF r;
    ASSERT_TRUE(leer3D(r, c.dibujo));
    EXPECT_EQ(r.puntos().size(), c.puntos);
    EXPECT_EQ(r.segmentos(), c.segmentos);
  }
  // The polyline's own point (0, 0) is its elevation, not a vertex: it
  // does not move the origin.
  LeerDXF r;
  ASSERT_TRUE(leer3D(r, TextoDXF().entidades().polilinea("0", 0, {{10, 20}, {12, 20}}).fin()));
  EXPECT_EQ(r.puntos()[0], (std::array<double, 3>{0, 0, LeerDXF::kAlturaPuntos}));
}

TEST_F(LeerDXFTest, CirculosYArcosEnSetentaYDosPasos) {
  struct Caso {
    const char* nombre;
    TextoDXF dibujo;
    double inicio, barrido;  // degrees
  };
  const std::vector<Caso> casos = {
      {"circulo", TextoDXF().entidades().circulo("0", 10, 10, 2).fin(), 0, 360},
      {"arco 0-90", TextoDXF().entidades().arco("0", 10, 10, 2, 0, 90).fin(), 0, 90},
      {"arco 270-90", TextoDXF().entidades().arco("0", 10, 10, 2, 270, 90).fin(), 270, 180},
      {"arco 45-45", TextoDXF().entidades().arco("0", 10, 10, 2, 45, 45).fin(), 45, 360},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LeerDXF r;
    ASSERT_TRUE(leer3D(r, c.dibujo));
    ASSERT_EQ(r.puntos().size(), 73u);
    ASSERT_EQ(r.segmentos().size(), 72u);
    EXPECT_EQ(r.segmentos().back(), (std::array<int, 2>{71, 72}));
    // Back to drawing coordinates: the extents start at the lowest point
    // (arcs count their centre too).
    const double x0 = r.extension().minimoX, y0 = r.extension().minimoY;
    for (int i : {0, 36, 72}) {
      const double a = (c.inicio + c.barrido * i / 72) * M_PI / 180;
      EXPECT_NEAR(r.puntos()[i][0] + x0, 10 + 2 * std::cos(a), 1e-5) << i;
      EXPECT_NEAR(r.puntos()[i][1] + y0, 10 + 2 * std::sin(a), 1e-5) << i;
    }
  }
}

// Layers shown: the table's and those only entities name, each once,
// compared without regard to case and without blanks; a layer named after
// an entity kind is a layer, and an entity without a layer is not shown.
TEST_F(LeerDXFTest, CapasDelDibujo) {
  const TextoDXF d = TextoDXF()
      .capas({"MUROS", "LINE", "Capa Uno", "muros"})
      .entidades()
      .linea("muros", 0, 0, 1, 0)
      .linea("CAPAUNO", 0, 1, 1, 1)
      .linea("LINE", 0, 2, 1, 2)
      .linea("Otra", 0, 3, 1, 3)
      .par(0, "LINE").par(10, "0").par(20, "4").par(11, "1").par(21, "4")
      .par(0, "TEXT").par(8, "LINE").par(1, "ARC").par(10, "0").par(20, "0")
      .fin();
  LeerDXF r;
  ASSERT_TRUE(leer3D(r, d));
  EXPECT_EQ(r.capas(), (std::vector<std::string>{"MUROS", "LINE", "CapaUno", "Otra"}));
  EXPECT_EQ(r.segmentos().size(), 4u);

  // The user leaves layers out.
  auto anterior = LeerDXF::instalarElegirCapas([](std::vector<std::string>& capas) {
    std::erase(capas, "LINE");
    std::erase(capas, "Otra");
    return true;
  });
  LeerDXF elegido;
  ASSERT_TRUE(leer3D(elegido, d));
  EXPECT_EQ(elegido.capas(), (std::vector<std::string>{"MUROS", "CapaUno"}));
  EXPECT_EQ(elegido.segmentos().size(), 2u);
  EXPECT_EQ(elegido.capasSegmentos(), (std::vector<int>{0, 1}));
  // The extents stay the whole drawing's; what is shown has extents of its
  // own, whose corner the points start from.
  EXPECT_FLOAT_EQ(elegido.extension().maximoY, 4);
  EXPECT_FLOAT_EQ(elegido.extensionVisible().minimoY, 0);
  EXPECT_FLOAT_EQ(elegido.extensionVisible().maximoY, 1);

  // The unit is asked once the drawing is read, before the layers: a
  // drawing that does not read asks nothing, and Escape on either question
  // gives the load up without a message.
  int preguntas = 0;
  const auto unidad = [&preguntas](float u) {
    return [&preguntas, u](float& v) {
      ++preguntas;
      v = u;
      return u > 0;
    };
  };
  avisos.olvidar();
  LeerDXF roto;
  EXPECT_FALSE(roto.leerVista3D(tmp.escribir("fuera/roto.dxf", "  0\nSECTION\n"), unidad(1)));
  EXPECT_EQ(preguntas, 0);
  EXPECT_FALSE(roto.cancelada());
  LeerDXF enMilimetros;
  ASSERT_TRUE(enMilimetros.leerVista3D(escribir(d), unidad(0.001f)));
  EXPECT_EQ(preguntas, 1);
  EXPECT_FLOAT_EQ(enMilimetros.extensionVisible().maximoY, 0.001f);
  EXPECT_FLOAT_EQ(enMilimetros.unidad(), 0.001f);
  avisos.olvidar();
  LeerDXF sinUnidad;
  EXPECT_FALSE(sinUnidad.leerVista3D(escribir(d), unidad(0)));
  EXPECT_TRUE(sinUnidad.cancelada());
  LeerDXF::instalarElegirCapas([](std::vector<std::string>&) { return false; });
  LeerDXF sinCapas;
  EXPECT_FALSE(sinCapas.leerVista3D(escribir(d), unidad(1)));
  EXPECT_TRUE(sinCapas.cancelada());
  EXPECT_EQ(avisos.cuantos(), 0u);
  LeerDXF::instalarElegirCapas(anterior);

  // A plan read back shows its stored layers, its points from their corner
  // (the layer lies at y = 3 in the drawing).
  tmp.escribir("planos/guardado.dxf", d.texto());
  LeerDXF plano;
  std::string fichero = "guardado.dxf";
  ASSERT_TRUE(plano.leerPlano(fichero, 1.0f, {"otra"}));
  EXPECT_EQ(plano.segmentos().size(), 1u);
  EXPECT_EQ(plano.puntos()[0][1], 0.0);
  EXPECT_FLOAT_EQ(plano.extensionVisible().minimoY, 3);
}

// However the file is written, the same drawing reads the same, and its
// origin is its own lowest corner even without header extents.
TEST_F(LeerDXFTest, FormasDeEscribirElFichero) {
  const auto dibujo = [](TextoDXF d, double x) {
    return d.entidades().linea("0", x, 100, x + 10, 100).ligera("0", 1, {{x, 90}, {x + 5, 90}, {x + 5, 95}}).fin();
  };
  LeerDXF base;
  ASSERT_TRUE(leer3D(base, dibujo(TextoDXF(), 0)));
  const TextoDXF conCabecera = TextoDXF().par(0, "SECTION").par(2, "HEADER").par(9, "$EXTMIN").par(10, "-5000").par(20, "-5000").par(30, "0")
      .par(9, "$EXTMAX").par(10, "-1e+20").par(20, "-1e+20").par(30, "0").par(0, "ENDSEC");
  struct Caso {
    const char* nombre;
    TextoDXF dibujo;
  };
  const std::vector<Caso> casos = {
      {"CR LF", dibujo(TextoDXF().conCRLF(), 0)},
      {"líneas tras el final", dibujo(TextoDXF(), 0).mas("\n\n  \n")},
      {"cabecera engañosa", dibujo(conCabecera, 0)},
      {"lejos del origen", dibujo(TextoDXF(), 500000)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LeerDXF r;
    ASSERT_TRUE(leer3D(r, c.dibujo));
    EXPECT_EQ(r.segmentos(), base.segmentos());
    ASSERT_EQ(r.puntos().size(), base.puntos().size());
    for (std::size_t i = 0; i < r.puntos().size(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.puntos()[i][k], base.puntos()[i][k], 1e-9);
  }
  // Codes written flush left read the same as right-justified ones.
  std::string izquierda;
  const TextoDXF justificado = dibujo(TextoDXF(), 0);
  for (char c : justificado.texto())
    if (c != ' ') izquierda += c;
  LeerDXF r;
  ASSERT_TRUE(r.leerVista3D(tmp.escribir("fuera/izquierda.dxf", izquierda), 1.0f));
  EXPECT_EQ(r.segmentos(), base.segmentos());
}

// A drawing saved in UTF-16 (with its byte-order mark, either order) or in
// UTF-8 with its mark reads as the same drawing, its layer names whole.
TEST_F(LeerDXFTest, CodificacionesDelTexto) {
  const std::string texto =
      TextoDXF().conCRLF().entidades().linea("Cañería", 0, 0, 10, 0).linea("Cañería", 0, 0, 0, 5).fin().texto();
  LeerDXF base;
  ASSERT_TRUE(base.leerVista3D(tmp.escribir("fuera/base.dxf", texto), 1.0f));
  const QString q = QString::fromStdString(texto);
  const auto utf16 = [&q](bool bajoPrimero) {
    std::string b = bajoPrimero ? "\xFF\xFE" : "\xFE\xFF";
    for (QChar c : q) {
      const char bajo = static_cast<char>(c.unicode() & 0xFF), alto = static_cast<char>(c.unicode() >> 8);
      b += bajoPrimero ? std::string{bajo, alto} : std::string{alto, bajo};
    }
    return b;
  };
  for (const auto& [nombre, bytes] : {std::pair{"UTF-16 LE", utf16(true)}, std::pair{"UTF-16 BE", utf16(false)},
                                      std::pair{"UTF-8 con marca", "\xEF\xBB\xBF" + texto}}) {
    SCOPED_TRACE(nombre);
    LeerDXF r;
    ASSERT_TRUE(r.leerVista3D(tmp.escribir("fuera/codificado.dxf", bytes), 1.0f)) << avisos.ultimo().texto;
    EXPECT_EQ(r.segmentos(), base.segmentos());
    EXPECT_EQ(r.puntos(), base.puntos());
    EXPECT_EQ(r.capas(), std::vector<std::string>{"Cañería"});
  }
}

TEST_F(LeerDXFTest, UnValorQueNoEsNumeroDiceSuLinea) {
  const TextoDXF d = TextoDXF().entidades().par(0, "LINE").par(8, "0").par(10, "1,5").par(20, "0").fin();
  LeerDXF r;
  EXPECT_FALSE(r.leerVista3D(escribir(d), 1.0f));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("línea 10 "), std::string::npos) << avisos.ultimo().texto;
  EXPECT_NE(avisos.ultimo().texto.find("1,5"), std::string::npos);
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
}

// A drawing that does not read whole is refused with one message naming the
// file and, where it has one, the line: never an empty or partial plan.
TEST_F(LeerDXFTest, DibujosQueNoSeLeen) {
  const TextoDXF bueno = TextoDXF().entidades().linea("0", 0, 0, 10, 0).circulo("0", 5, 5, 2).fin();
  const std::string texto = bueno.texto();
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* mensaje;  // a fragment of the message
  };
  const std::vector<Caso> casos = {
      {"vacío", "", "está vacío"},
      {"cortado a la mitad", texto.substr(0, texto.size() / 2), "incompleto"},
      {"sin EOF", TextoDXF().entidades().linea("0", 0, 0, 10, 0).par(0, "ENDSEC").texto(), "sin la marca de final EOF"},
      {"código sin valor", TextoDXF().entidades().linea("0", 0, 0, 10, 0).texto() + "  0\n", "incompleto: termina en la línea 21"},
      {"coordenada hexadecimal", TextoDXF().entidades().par(0, "LINE").par(8, "0").par(10, "0x10").fin().texto(), "línea 10 del fichero"},
      {"código de grupo abc", TextoDXF().entidades().par(0, "LINE").par(8, "0").texto() + "abc\n1.0\n" + TextoDXF().fin().texto(), "línea 9 del fichero"},
      {"código de grupo fuera de rango", TextoDXF().entidades().par(0, "LINE").par(5000, "1").fin().texto(), "fuera de rango en la línea 7"},
      {"coordenada 1e30", TextoDXF().entidades().par(0, "LINE").par(8, "0").par(10, "1e30").fin().texto(), "fuera de rango en la línea 10"},
      {"radio 1e30", TextoDXF().entidades().par(0, "CIRCLE").par(8, "0").par(40, "1e30").fin().texto(), "fuera de rango en la línea 10"},
      {"radio negativo", TextoDXF().entidades().par(0, "CIRCLE").par(8, "0").par(40, "-2").fin().texto(), "fuera de rango en la línea 10"},
      {"coordenada 12abc", TextoDXF().entidades().par(0, "LINE").par(8, "0").par(20, "12abc").fin().texto(), "no numérico en la línea 10"},
      {"sin entidades", TextoDXF().entidades().fin().texto(), "no tiene ningún dibujo"},
      {"cabecera con 12abc", TextoDXF().par(0, "SECTION").par(2, "HEADER").par(9, "$EXTMIN").par(10, "12abc").par(0, "ENDSEC")
           .entidades().linea("0", 0, 0, 1, 0).fin().texto(), "no numérico en la línea 8"},
      {"sólo cabecera", TextoDXF().par(0, "SECTION").par(2, "HEADER").par(0, "ENDSEC").par(0, "EOF").texto(), "no tiene ningún dibujo"},
      {"DXF binario", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x00\x02", "es un DXF binario"},
      {"carácter nulo", texto.substr(0, 20) + std::string(1, '\0') + texto.substr(20), "carácter nulo en la línea"},
      {"UTF-16 cortado", "\xFF\xFE\x30", "termina a media letra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.olvidar();
    const std::string ruta = tmp.escribir("fuera/roto.dxf", c.bytes);
    LeerDXF r;
    EXPECT_FALSE(r.leerVista3D(ruta, 1.0f));
    QImage imagen;
    EXPECT_FALSE(r.leerVista2D(ruta, imagen));
    ASSERT_EQ(avisos.cuantos(), 2u);
    EXPECT_NE(avisos.ultimo().texto.find(ruta), std::string::npos) << avisos.ultimo().texto;
    EXPECT_NE(avisos.ultimo().texto.find(c.mensaje), std::string::npos) << avisos.ultimo().texto;
    EXPECT_FALSE(avisos.ultimo().esPregunta);
  }
}

// Only regular files are read: a folder, a FIFO without a writer and an
// endless device are refused at once.
TEST_F(LeerDXFTest, SoloFicherosNormales) {
  const std::string fifo = tmp.fichero("fuera/tubo.dxf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(tmp.ruta() / "fuera/carpeta.dxf");
  for (const std::string& ruta : {tmp.fichero("fuera/carpeta.dxf"), fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(ruta);
    avisos.olvidar();
    LeerDXF r;
    EXPECT_FALSE(r.leerVista3D(ruta, 1.0f));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + ruta + " (no es un fichero)");
  }
}

// A plan read back from a project names its drawing inside the plans
// folder; a name that climbs out of it is refused, even when a drawing lies
// there, and the user is not asked to look for it.
TEST_F(LeerDXFTest, ElNombreDelPlanoNoSaleDeSuCarpeta) {
  escribir(TextoDXF().entidades().linea("0", 0, 0, 1, 0).fin());
  for (const char* nombre : {"../fuera/plano.dxf", "..\\fuera\\plano.dxf", "sub/../../fuera/plano.dxf"}) {
    SCOPED_TRACE(nombre);
    avisos.olvidar();
    std::string fichero = nombre;
    LeerDXF r;
    EXPECT_FALSE(r.leerPlano(fichero, 1.0f, {"0"}));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_FALSE(avisos.ultimo().esPregunta);
    EXPECT_NE(avisos.ultimo().texto.find("fuera de la carpeta de planos"), std::string::npos);
    EXPECT_EQ(fichero, nombre);
  }
  tmp.escribir("planos/sub/plano.dxf", TextoDXF().entidades().linea("0", 0, 0, 1, 0).fin().texto());
  std::string dentro = "sub/./plano.dxf";
  LeerDXF r;
  EXPECT_TRUE(r.leerPlano(dentro, 1.0f, {"0"}));
}

TEST_F(LeerDXFTest, LaCapacidadSeSuperaConCualquierEntidad) {
  for (auto d : {TextoDXF().entidades().linea("0", 0, 0, 1, 0).linea("0", 0, 1, 1, 1).linea("0", 0, 2, 1, 2).fin(),
                 TextoDXF().entidades().linea("0", 0, 0, 1, 0).ligera("0", 1, {{0, 0}, {1, 0}, {1, 1}}).fin(),
                 TextoDXF().entidades().circulo("0", 0, 0, 1).fin()}) {
    avisos.olvidar();
    LeerDXF r(2);
    EXPECT_FALSE(r.leerVista3D(escribir(d), 1.0f));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto.rfind("Se ha superado el número de elementos visualizables", 0), 0u);
  }
  LeerDXF justo(2);
  EXPECT_TRUE(justo.leerVista3D(escribir(TextoDXF().entidades().linea("0", 0, 0, 1, 0).linea("0", 0, 1, 1, 1).fin()), 1.0f));
}

TEST_F(LeerDXFTest, FicheroQueNoSeAbre) {
  LeerDXF r;
  EXPECT_FALSE(r.leerVista3D(tmp.fichero("fuera/no.dxf"), 1.0f));
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + tmp.fichero("fuera/no.dxf"));

  // A plan read back asks; declined, nothing is read.
  avisos.responder(plataforma::Respuesta::No);
  std::string fichero = "no.dxf";
  EXPECT_FALSE(r.leerPlano(fichero, 1.0f, {"0"}));
  EXPECT_TRUE(avisos.ultimo().esPregunta);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + enPlanos("no.dxf") + " ¿Desea buscarlo?");
  EXPECT_EQ(fichero, "no.dxf");
}

// A drawing located by the user is copied into the plans folder; a
// different file of that name there is never replaced.
TEST_F(LeerDXFTest, UnDibujoLocalizadoSeCopiaSinPisarOtro) {
  const std::string otro = "0\nEOF\n";
  tmp.escribir("planos/casa.dxf", otro);
  const TextoDXF d = TextoDXF().entidades().linea("0", 0, 0, 1, 0).fin();
  const std::string elegido = escribir(d, "casa.dxf");
  for (const char* esperado : {"casa_2.dxf", "casa_2.dxf"}) {
    dialogos.responder(elegido);
    std::string fichero = "perdido.dxf";
    LeerDXF r;
    ASSERT_TRUE(r.leerPlano(fichero, 1.0f, {"0"}));
    EXPECT_EQ(fichero, esperado);  // the second time the copy is found
    EXPECT_EQ(r.segmentos().size(), 1u);
  }
  EXPECT_EQ(tmp.leer("planos/casa.dxf"), otro);
  EXPECT_EQ(tmp.leer("planos/casa_2.dxf"), d.texto());
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "planos/casa_3.dxf"));
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Abrir Fichero DXF");
  EXPECT_EQ(dialogos.pedidos().back().filtro, "Ficheros DXF ( *.dxf)|*.DXF");
}

// The 2D editor's picture: 32 pixels a unit, the lines black on white with
// Y upwards, kept in the temporary folder; a large drawing is scaled down
// to 8192 pixels a side.
TEST_F(LeerDXFTest, ImagenDelEditor2D) {
  LeerDXF r;
  QImage imagen;
  ASSERT_TRUE(r.leerVista2D(escribir(TextoDXF().entidades().linea("0", 0, 0, 10, 0).linea("0", 0, 0, 0, 5).fin(), "Casa.Baja.dxf"),
                            imagen));
  EXPECT_EQ(imagen.width(), 320);
  EXPECT_EQ(imagen.height(), 160);
  EXPECT_EQ(imagen.pixelColor(100, 159), QColor(Qt::black));  // the bottom line
  EXPECT_EQ(imagen.pixelColor(0, 50), QColor(Qt::black));     // the left one
  EXPECT_EQ(imagen.pixelColor(100, 50), QColor(Qt::white));
  QImage guardada(QString::fromStdString(tmp.fichero("tmp/Casa.Baja.bmp")));
  EXPECT_EQ(guardada.size(), imagen.size());

  LeerDXF grande;
  ASSERT_TRUE(grande.leerVista2D(escribir(TextoDXF().entidades().linea("0", 0, 0, 100000, 0).linea("0", 0, 0, 0, 20000).fin()),
                                 imagen));
  EXPECT_LE(imagen.width(), LeerDXF::kLadoMaximo2D);
  EXPECT_GT(imagen.width(), 8000);
  EXPECT_NEAR(double(imagen.height()) / imagen.width(), 0.2, 0.001);
  EXPECT_NEAR(grande.escala2D(), 8191.0 / 100000, 1e-7);
}

// Drawings made by a CAD library (data/planos/generar.py): the older format
// with its POLYLINE entities and a layer table naming "LINE", the newer one
// with light polylines and a layer whose name holds a blank.
TEST_F(LeerDXFTest, DibujosDeUnPrograma) {
  LeerDXF r12;
  ASSERT_TRUE(r12.leerVista3D(datos("planta_r12.dxf"), 0.001f));
  EXPECT_EQ(r12.puntos().size(), 8u + 4u + 73u + 73u);
  EXPECT_EQ(r12.segmentos().size(), 4u + 4u + 72u + 72u);
  for (const char* c : {"MUROS", "Cotas", "LINE"})
    EXPECT_NE(std::find(r12.capas().begin(), r12.capas().end(), c), r12.capas().end()) << c;
  EXPECT_NEAR(r12.extension().minimoX, 0, 1e-6);
  EXPECT_NEAR(r12.extension().maximoX, 11, 1e-6);
  EXPECT_NEAR(r12.extension().maximoY, 8, 1e-6);

  LeerDXF r2000;
  ASSERT_TRUE(r2000.leerVista3D(datos("planta_r2000.dxf"), 1.0f));
  EXPECT_EQ(r2000.puntos().size(), 4u + 2u + 3u + 73u);
  EXPECT_EQ(r2000.segmentos().size(), 4u + 1u + 3u + 72u);
  EXPECT_NE(std::find(r2000.capas().begin(), r2000.capas().end(), "CapaUno"), r2000.capas().end());
  EXPECT_NEAR(r2000.extension().maximoX, 10, 1e-6);
  EXPECT_NEAR(r2000.extension().maximoY, 6, 1e-6);
}

}  // namespace
