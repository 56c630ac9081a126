// A plan underlay: its rectangle at its scale and level, its markers, its
// placing against the reference plan, and its PLANE record, which reads back
// to the same record.
#include "editors/planos/Plano.h"

#include <sstream>

#include <vtkPolyData.h>
#include <vtkProperty.h>

#include "core/LeerBDL.h"
#include "tests/editors/planos/InstalacionPlanos.h"

namespace {

class PlanoTest : public pruebas::InstalacionPlanos {
 protected:
  // A plan of the list, named.
  Plano* nuevo(const std::string& nombre = "Plano1") {
    auto* p = new Plano(nombre);
    bdPlanos::dameInstancia()->anadirHijo(p);
    return p;
  }
  static std::string registro(Plano& p) {
    std::ostringstream s;
    p.escribirBDL(s);
    return s.str();
  }
  // A new plan of the list reads the record; null when it dropped itself.
  Plano* leido(const std::string& texto, const std::string& nombre = "Plano1") {
    LeerBDL todo = LeerBDL::desdeTexto(texto);
    LeerBDL r(todo, "PLANE", nombre);
    Plano* p = nuevo(nombre);
    return p->leer(&r, &destino) ? p : nullptr;
  }
  // A drawing plan of extents 0.2..10.7 m by 0..5 m.
  Plano* dibujo(const std::string& nombre = "Plano1") {
    Plano* p = nuevo(nombre);
    EXPECT_TRUE(p->cargarDXF(&destino, 3.0f, vtkSmartPointer<vtkPolyData>::New(), {0.2f, 10.7f, 0.f, 5.f},
                             {"MUROS", "Cotas"}));
    return p;
  }
  static void posicion(vtkActor* a, double x, double y, double z) {
    ASSERT_TRUE(a);
    double q[3];
    a->GetPosition(q);
    EXPECT_NEAR(q[0], x, 1e-6);
    EXPECT_NEAR(q[1], y, 1e-6);
    EXPECT_NEAR(q[2], z, 1e-6);
  }

  pruebas::DestinoPrueba destino;
};

TEST_F(PlanoTest, UnBitmapSeMideEnSusPixeles) {
  Plano* p = nuevo();
  ASSERT_TRUE(p->cargarBMP(bitmap("planos/planta.bmp", 801, 601), &destino, 2.8f));
  EXPECT_EQ(p->dameTamano(), (std::array<double, 2>{25, 18.75}));
  EXPECT_TRUE(destino.muestra(p->dameActorFondo()));
  posicion(p->dameActorFondo(), 0, 0, 2.8 - 0.005);
  EXPECT_DOUBLE_EQ(p->dameActorFondo()->GetProperty()->GetAmbient(), 1.0);
  EXPECT_DOUBLE_EQ(p->dameActorFondo()->GetProperty()->GetDiffuse(), 0.0);
  p->situar(0.05f);
  EXPECT_NEAR(p->dameTamano()[0], 40, 1e-5);
  EXPECT_NEAR(p->dameTamano()[1], 30, 1e-5);
  // Scaled, it stays at its level.
  posicion(p->dameActorFondo(), 0, 0, 2.8 - 0.005);
}

TEST_F(PlanoTest, BitmapsQueNoSeCargan) {
  struct Caso {
    std::string fichero;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {tmp.fichero("planos/no.bmp"), "El fichero del plano no existe"},
      {tmp.escribir("planos/texto.bmp", "no es un bitmap"), "El fichero del plano no existe"},
      {bitmap("planos/mono.bmp", 50, 50, QImage::Format_Mono), "La profundidad de color del dibujo debe ser al menos de 8 bits"},
      {bitmap("planos/columna.bmp", 1, 50), "Las dimensiones del dibujo no son correctas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    Plano p("P");
    EXPECT_FALSE(p.cargarBMP(c.fichero, &destino, 0));
    EXPECT_EQ(avisos.ultimo().texto, c.mensaje);
    EXPECT_EQ(avisos.ultimo().titulo, "Error");
    EXPECT_EQ(destino.actores(), 0);
  }
}

TEST_F(PlanoTest, UnDibujoSobreSuRectanguloBlanco) {
  Plano* p = dibujo();
  p->situar(0.001f);  // a drawing only keeps its unit
  EXPECT_EQ(p->dameTamano(), (std::array<double, 2>{11, 5}));
  double color[3];
  p->dameActorFondo()->GetProperty()->GetColor(color);
  EXPECT_EQ(color[0] + color[1] + color[2], 3.0);
  posicion(p->dameActorFondo(), 0, 0, 3 - 0.005);
  posicion(p->dameActorLineas(), 0, 0, 3 + 0.0005);
  EXPECT_TRUE(destino.muestra(p->dameActorLineas()));

  Plano estrecho("E");
  EXPECT_FALSE(estrecho.cargarDXF(&destino, 0, vtkSmartPointer<vtkPolyData>::New(), {2.f, 2.f, 0.f, 5.f}, {}));
  EXPECT_EQ(avisos.ultimo().texto, "Las dimensiones del dibujo no son correctas");
}

TEST_F(PlanoTest, CotaMarcasYVisibilidad) {
  Plano* p = dibujo();
  p->ponReferencia1(2, 3);
  p->ponReferencia2(8, 3);
  p->ponCota(6);
  posicion(p->dameActorFondo(), 0, 0, 6 - 0.005);
  posicion(p->dameActorLineas(), 0, 0, 6.0005);
  double b[6];
  p->dameActorReferencia1()->GetBounds(b);
  EXPECT_NEAR(b[4], 6.0, 1e-6);  // the tip touches the plan
  EXPECT_NEAR((b[0] + b[1]) / 2, 2.0, 1e-6);
  double rojo[3];
  p->dameActorReferencia1()->GetProperty()->GetColor(rojo);
  EXPECT_EQ(rojo[0], 1.0);

  p->situarReferencia(12, 13);
  EXPECT_EQ(p->dameReferencia1(), (std::array<float, 2>{12, 13}));
  EXPECT_EQ(p->dameReferencia2(), (std::array<float, 2>{8, 3}));
  EXPECT_FLOAT_EQ(p->dameX(), 10);
  EXPECT_FLOAT_EQ(p->dameY(), 10);
  posicion(p->dameActorLineas(), 10, 10, 6.0005);

  p->ocultarPlano();
  EXPECT_EQ(destino.actores(), 0);
  p->mostrarPlano();
  EXPECT_EQ(destino.actores(), 4);
  bdPlanos::dameInstancia()->quitarHijo(p);
  delete p;
  EXPECT_EQ(destino.actores(), 0);

  // A view closed before its plans: they draw nowhere.
  auto vista = std::make_unique<pruebas::DestinoPrueba>();
  Plano* huerfano = nuevo("Huerfano");
  ASSERT_TRUE(huerfano->cargarDXF(vista.get(), 0, vtkSmartPointer<vtkPolyData>::New(), {0, 1, 0, 1}, {}));
  vista.reset();
  huerfano->ocultarPlano();
  huerfano->mostrarPlano();
}

// A bitmap is fitted by its two markers onto those of the reference plan:
// scaled by the ratio of their distances, moved so that its first marker's
// point of the picture lands on the reference's first marker.
TEST_F(PlanoTest, CalibrarContraElPlanoDeReferencia) {
  Plano* ref = nuevo("Ref");
  ASSERT_TRUE(ref->cargarBMP(bitmap("planos/ref.bmp", 801, 601), &destino, 0));
  ref->ponReferencia1(1, 1);
  ref->ponReferencia2(11, 1);
  Plano* p = nuevo("P");
  ASSERT_TRUE(p->cargarBMP(bitmap("planos/p.bmp", 401, 301), &destino, 0));
  p->ponReferencia1(2, 2);
  p->ponReferencia2(2, 6);
  ASSERT_TRUE(p->calibrar(*ref));
  EXPECT_FLOAT_EQ(p->dameUnidad(), 0.078125f);
  EXPECT_EQ(p->dameReferencia1(), (std::array<float, 2>{1, 1}));
  EXPECT_EQ(p->dameReferencia2(), (std::array<float, 2>{11, 1}));
  // Its first marker was at pixel (64, 64): now at 64 × 0.078125 from the
  // plan's corner.
  EXPECT_FLOAT_EQ(p->dameX(), 1 - 64 * 0.078125f);
  EXPECT_FLOAT_EQ(p->dameY(), 1 - 64 * 0.078125f);
  posicion(p->dameActorFondo(), p->dameX(), p->dameY(), -0.005);

  // A plan already moved and scaled is fitted from where it shows.
  p->ponReferencia1(3, 3);
  p->ponReferencia2(5, 3);
  const float x0 = p->dameX(), u0 = p->dameUnidad();
  ASSERT_TRUE(p->calibrar(*ref));
  EXPECT_FLOAT_EQ(p->dameUnidad(), u0 * 5);
  EXPECT_NEAR(p->dameX(), 1 - (3 - x0) * 5, 1e-4);

  // Markers on one point are refused and nothing moves.
  p->ponReferencia1(3, 3);
  p->ponReferencia2(3, 3);
  EXPECT_FALSE(p->calibrar(*ref));
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_FLOAT_EQ(p->dameUnidad(), u0 * 5);
}

TEST_F(PlanoTest, RegistrosQueSeLeenIgual) {
  bitmap("planos/planta.bmp", 801, 601);
  Plano* bmp = nuevo("Bitmap");
  ASSERT_TRUE(bmp->cargarBMP(enPlanos("planta.bmp"), &destino, 2.5f));
  bmp->situar(0.05f);
  bmp->ponReferencia1(1.5f, 2.25f);
  bmp->ponReferencia2(10, 2.25f);
  bmp->situarReferencia(0.5f, 0.25f);
  bmp->ponPrimero(true);
  const std::string textoBmp = registro(*bmp);
  EXPECT_EQ(textoBmp,
            "\"Bitmap\" = PLANE \n"
            "    PLANE_TYPE = BMP\n"
            "    FILE = \"planta.bmp\"\n"
            "    UNIT = 0.050000\n"
            "    X    = -1.000000\n"
            "    Y    = -2.000000\n"
            "    Z    = 2.500000\n"
            "    XC1  = 0.500000\n"
            "    YC1  = 0.250000\n"
            "    XC2  = 10.000000\n"
            "    YC2  = 2.250000\n"
            "    FIRST = TRUE\n"
            "      ..\n");

  tmp.escribir("planos/casa.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nMUROS\n 10\n0\n 20\n0\n 11\n10\n 21\n5\n  0\nENDSEC\n  0\nEOF\n");
  Plano* dxf = dibujo("Dibujo");
  dxf->ponClase(Plano::kDXF);
  dxf->ponFichero(enPlanos("casa.dxf"));
  dxf->ponUnidad(1.0f);
  dxf->ponReferencia1(4, 4);
  const std::string textoDxf = registro(*dxf);
  EXPECT_NE(textoDxf.find("    FILE = \"casa.dxf\"\n"), std::string::npos);
  EXPECT_NE(textoDxf.find("    ACADLAYER = (\"MUROS\",\n\"Cotas\")\n"), std::string::npos) << textoDxf;

  bdPlanos::destruirInstancia();
  Plano* b = leido(textoBmp, "Bitmap");
  ASSERT_TRUE(b);
  EXPECT_EQ(bdPlanos::dameInstancia()->damePrimerPlano(), b);
  EXPECT_NEAR(b->dameTamano()[0], 40, 1e-5);
  posicion(b->dameActorFondo(), -1, -2, 2.5 - 0.005);
  EXPECT_TRUE(destino.muestra(b->dameActorReferencia2()));
  EXPECT_EQ(registro(*b), textoBmp);
  Plano* d = leido(textoDxf, "Dibujo");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->esDXF());
  EXPECT_EQ(d->dameCapas(), (std::vector<std::string>{"MUROS", "Cotas"}));
  EXPECT_EQ(registro(*d), textoDxf);
}

TEST_F(PlanoTest, LecturasParticulares) {
  bitmap("planos/planta.bmp", 801, 601);
  // Without a kind it is a bitmap; FIRST only in capitals.
  Plano* p = leido("\"Plano1\" = PLANE\n   FILE = \"PLANTA.BMP\"\n   FIRST = true\n   ..\n");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->esDXF());
  EXPECT_FALSE(p->esPrimero());
  EXPECT_EQ(bdPlanos::dameInstancia()->damePrimerPlano(), nullptr);
  EXPECT_EQ(p->dameTamano(), (std::array<double, 2>{25, 18.75}));  // no unit: as loaded
  // A stored path with backslashes, in any case.
  std::filesystem::create_directory(tmp.ruta() / "planos/sub");
  bitmap("planos/sub/p.bmp", 33, 33);
  Plano* sub = leido("\"Sub\" = PLANE\n   FILE = \"SUB\\p.bmp\"\n   ..\n", "Sub");
  ASSERT_TRUE(sub);
  EXPECT_NE(registro(*sub).find("FILE = \"SUB\\p.bmp\""), std::string::npos);

  // A plan whose file is missing leaves its list.
  avisos.responder(plataforma::Respuesta::No);
  EXPECT_FALSE(leido("\"Plano2\" = PLANE\n   PLANE_TYPE = DXF\n   FILE = \"no.dxf\"\n   FIRST = TRUE\n   ..\n", "Plano2"));
  EXPECT_FALSE(leido("\"Plano3\" = PLANE\n   FILE = \"no.bmp\"\n   ..\n", "Plano3"));
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 2);
  EXPECT_EQ(bdPlanos::dameInstancia()->damePrimerPlano(), nullptr);
}

// A file outside the plans folder is copied in when the plan is written;
// a different file of its name there is kept, and the copy named apart.
TEST_F(PlanoTest, ElFicheroDeFueraSeCopiaAlEscribir) {
  bitmap("planos/planta.bmp", 10, 10);
  const std::string fuera = bitmap("fuera/planta.bmp", 801, 601);
  Plano* p = nuevo();
  ASSERT_TRUE(p->cargarBMP(fuera, &destino, 0));
  EXPECT_NE(registro(*p).find("FILE = \"planta_2.bmp\""), std::string::npos);
  EXPECT_EQ(p->dameFichero(), "planta_2.bmp");
  EXPECT_NE(registro(*p).find("FILE = \"planta_2.bmp\""), std::string::npos);
  EXPECT_EQ(QImage(QString::fromStdString(enPlanos("planta.bmp"))).width(), 10);
  EXPECT_EQ(QImage(QString::fromStdString(enPlanos("planta_2.bmp"))).width(), 801);
}

}  // namespace
