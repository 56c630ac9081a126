// Groups of space results: their project record, relinking after a
// calculation, and the peaks of their summed loads on synthetic load files.
#include <cstring>
#include <sstream>

#include "core/LeerBDL.h"
#include "results/ResEdificio.h"
#include "results/ResPlanta.h"
#include "results/groups/UnionResEspacio.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using S = RegistroDia::Serie;

std::string registro(const UnionResEspacio& g) {
  std::ostringstream s;
  g.escribirBDL(s);
  return s.str();
}

TEST(RegistroGrupo, GoldenTexts) {
  UnionResEspacio g;
  g.nombre = "Zona norte";
  g.tipoUnion = 1;
  g.nombresMiembros = {"P01_E01", "P02_E01"};
  g.plantasMiembros = {"P01", "P02"};
  EXPECT_EQ(registro(g), "\"Zona norte\" = SPC-UNION \n"
                         "    UNION-TYPE = 1\n"
                         "    MEMBER-SPACES = (\"P01_E01\",\n"
                         "\"P02_E01\")\n"
                         "    MEMBER-FLOORS = (\"P01\",\n"
                         "\"P02\")\n"
                         "  ..\n");
  UnionResEspacio vacio;
  EXPECT_EQ(registro(vacio), "\"\" = SPC-UNION \n"
                             "    UNION-TYPE = 0\n"
                             "    MEMBER-SPACES = ()\n"
                             "    MEMBER-FLOORS = ()\n"
                             "  ..\n");
}

TEST(RegistroGrupo, ReadBackAndOlderRecords) {
  struct Caso {
    std::string texto;
    int tipo;
    std::vector<std::string> nombres, plantas;
  };
  UnionResEspacio g;
  g.nombre = "G";
  g.tipoUnion = 1;
  g.nombresMiembros = {"A", "B, con coma", "C"};
  g.plantasMiembros = {"P1", "P1", "P2"};
  const Caso casos[] = {
      {registro(g), 1, g.nombresMiembros, g.plantasMiembros},
      // Without floors: the first space of the name will be taken.
      {"\"G\" = SPC-UNION \n    UNION-TYPE = 0\n    MEMBER-SPACES = (\"A\",\n\"B\")\n  ..\n", 0, {"A", "B"}, {"", ""}},
      {"\"G\" = SPC-UNION \n    MEMBER-SPACES = (\"A\")\n  ..\n", 0, {"A"}, {""}},
      {"\"G\" = SPC-UNION \n    UNION-TYPE = 1\n  ..\n", 1, {}, {}},
      {registro(UnionResEspacio{}), 0, {}, {}},
  };
  for (const Caso& c : casos) {
    UnionResEspacio leido;
    leido.leerBDL(LeerBDL::desdeTexto(c.texto));
    EXPECT_EQ(leido.tipoUnion, c.tipo) << c.texto;
    EXPECT_EQ(leido.nombresMiembros, c.nombres) << c.texto;
    EXPECT_EQ(leido.plantasMiembros, c.plantas) << c.texto;
  }
}

// A building of floors P1 (A, B) and P2 (A): same-named spaces on two floors.
class Grupos : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    for (auto [planta, espacios] : {std::pair<const char*, std::vector<const char*>>{"P1", {"A", "B"}}, {"P2", {"A"}}}) {
      auto* p = new ResPlanta(planta);
      edificio.anadirHijo(p);
      for (const char* e : espacios) {
        auto* r = new ResEspacio(e);
        r->indiceEspacio = indice++;
        p->anadirHijo(r);
        espacios_.push_back(r);
      }
    }
  }
  ResEspacio* espacio(int i) { return espacios_[static_cast<std::size_t>(i)]; }

  // Load files of the three spaces from one rule, and attached to them.
  void cargas(const std::function<float(int e, int r, int s, int h)>& valor, int registros = 3 * 168) {
    const std::string bytes =
        pruebas::ficheroCargas(registros, [&](int n, int s, int h) { return valor(n / 168, n % 168, s, h); });
    tmp.escribir("tmp/Cargas1.TV", bytes);
    tmp.escribir("tmp/Cargas1.TC", bytes);
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    for (ResEspacio* e : espacios_) {
      e->ficheroTV = tv.get();
      e->ficheroTC = tc.get();
    }
  }
  ResEdificio edificio{"Casa"};
  std::vector<ResEspacio*> espacios_;
  std::unique_ptr<FicheroCargas> tv, tc;
  int indice = 0;
};

TEST_F(Grupos, RelinkingByFloorThenSpaceDropsWhatIsGone) {
  UnionResEspacio g;
  g.nombresMiembros = {"A", "X", "B", "A"};
  g.plantasMiembros = {"P2", "P1", "", ""};
  g.enlazarMiembros(edificio);
  EXPECT_EQ(g.miembros, (std::vector<ResEspacio*>{espacio(2), espacio(1), espacio(0)}));
  EXPECT_EQ(g.nombresMiembros, (std::vector<std::string>{"A", "B", "A"}));
  // A name read without its floor now has the floor it was found on.
  EXPECT_EQ(g.plantasMiembros, (std::vector<std::string>{"P2", "P1", "P1"}));
  // The same group after another calculation: the same members.
  g.enlazarMiembros(edificio);
  EXPECT_EQ(g.miembros, (std::vector<ResEspacio*>{espacio(2), espacio(1), espacio(0)}));
}

TEST_F(Grupos, AreaAndComponentsAreTheMembersSums) {
  UnionResEspacio g;
  espacio(0)->area = 10;
  espacio(2)->area = 30;
  espacio(0)->reservarComponentes(3);
  espacio(2)->reservarComponentes(4);
  g.ponerMiembros({espacio(0), espacio(2)}, {"P1", "P2"});
  g.calcularArea();
  EXPECT_FLOAT_EQ(g.area, 40.0f);
  EXPECT_EQ(g.numeroComponentes, 7);
  UnionResEspacio vacio;
  vacio.calcularArea();
  EXPECT_EQ(vacio.area, 0.0f);
}

TEST_F(Grupos, PeaksOfTheSumTheMarchExampleAndTies) {
  // Member A of P1: -500 W at hour 6 of record 17 (March, day 3); member A
  // of P2 adds -300 W at the same hour of record 30 and -200 W on record
  // 17, hour 9, so that the sum's peak stays on record 17 at hour 6.
  cargas([](int e, int r, int s, int h) {
    if (s != S::Q_T) return 0.0f;
    if (e == 0 && r == 17 && h == 6) return -500.0f;
    if (e == 2 && r == 30 && h == 6) return -300.0f;
    if (e == 2 && r == 17 && h == 9) return -200.0f;
    // Cooling: 700 W on two days of July and in the last hour of August.
    if (e == 0 && (r == 84 + 43 || r == 84 + 45) && h == 12) return 700.0f;
    if (e == 2 && r == 84 + 55 && h == 23) return 699.0f;
    return 0.0f;
  });
  UnionResEspacio g;
  g.ponerMiembros({espacio(0), espacio(2)}, {"P1", "P2"});
  g.tipoUnion = UnionResEspacio::kMaximoDeLaSuma;
  g.calcularPuntasTV();
  g.calcularPuntasTC();
  for (CasoPunta caso : {CasoPunta::calefaccionTV, CasoPunta::calefaccionTC}) {
    const PuntaGrupo& p = g.punta(CriterioPunta::local, caso);
    EXPECT_EQ(p.indiceMes, 2);
    EXPECT_EQ(p.diaAnual, 17);
    EXPECT_EQ(p.diaMes, 3);
    EXPECT_EQ(p.hora, 6.0f);
    EXPECT_EQ(p.mes, 3.0f);
    EXPECT_EQ(p.desglose.valores[DesglosePunta::local][0], -500.0f);
    EXPECT_EQ(p.diasMes[4], 30);  // May's peak: record 30, not the month's first
    EXPECT_EQ(p.diasMes[0], 0);
  }
  const PuntaGrupo& r = g.punta(CriterioPunta::bateria, CasoPunta::refrigeracionTV);
  EXPECT_EQ(r.diaAnual, 84 + 43);  // the earlier of two equal days
  EXPECT_EQ(r.indiceMes, 6);
  EXPECT_EQ(r.diasMes[7], 84 + 55);
  EXPECT_EQ(r.diasMes[11], 84 + 77);
  EXPECT_EQ(r.desglose.valores[DesglosePunta::bateria][2], 700.0f);
  EXPECT_EQ(g.ficheroTVActual, tv.get());
}

TEST_F(Grupos, AShortFileLeavesNoPeaks) {
  cargas([](int, int r, int s, int) { return s == S::Q_T && r == 5 ? -1.0e6f : 0.0f; }, 2 * 168 + 10);
  UnionResEspacio g;
  g.ponerMiembros({espacio(0), espacio(2)}, {"P1", "P2"});
  g.calcularPuntasTV();
  EXPECT_EQ(g.punta(CriterioPunta::local, CasoPunta::calefaccionTV).indiceMes, -1);
  EXPECT_EQ(g.punta(CriterioPunta::bateria, CasoPunta::refrigeracionTV).indiceMes, -1);
  // Without the short member, a peak of a million watts is found.
  g.ponerMiembros({espacio(0), espacio(1)}, {"P1", "P1"});
  g.calcularPuntasTV();
  EXPECT_EQ(g.punta(CriterioPunta::local, CasoPunta::calefaccionTV).diaAnual, 5);
  EXPECT_EQ(g.punta(CriterioPunta::local, CasoPunta::calefaccionTV).desglose.valores[0][2], -2.0e6f);
}

}  // namespace
