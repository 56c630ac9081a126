#pragma once
// The design-time panels of the editor's objects that are not systems:
// per kind its panel, name box, fields (the attribute each control shows
// and how), default name, accept button and the messages of its
// acceptance.  The values' ranges, decimals and fallbacks are the kinds'
// own (their field tables in hvac/equipment and hvac/terminals): a panel
// only names attributes.
#include <cstdint>
#include <string>
#include <vector>

namespace hvac {

// The program list that holds a kind.
enum class ListaPanel : std::uint8_t { Equipos, Unidades, Demandas };

struct CampoPanel {
  enum class Forma : std::uint8_t {
    Texto,         // an edit with its caption and unit
    Oculto,        // an edit never shown, filled and read all the same
    Factor,        // a drop-down list of the project's factors of the attribute's role
    Energia,       // a drop-down list of the standard energy types
    EnergiaTexto,  // the same, showing a stored name that is not among them
    SiNo,          // a radio group "Si" / "No": "True" or "No"
  };
  const char* atributo;  // read by this name; written by `escritura` when given
  const char* control;
  const char* rotulo = nullptr;
  const char* unidad = nullptr;
  Forma forma = Forma::Texto;
  bool avanzado = false;  // on the page "Propiedades avanzadas" (every factor)
  const char* escritura = nullptr;
};

struct PanelObjeto {
  const char* panel;
  ListaPanel lista;
  std::uint8_t tipo;
  const char* nombre;       // the name box
  const char* porDefecto;   // a new object's name when the box is empty
  const char* boton;        // its "Aceptar"
  bool nombreAnterior;      // the box shows the previous name (else the name)
  std::vector<CampoPanel> campos;  // in the order they are written
  const char* yaExiste;     // a rename to a name the list holds
  const char* enUso;        // a rename of an object that a system uses (null: the check's own box)
  const char* pestanaAvanzada = nullptr;  // the advanced page's name, when it has one
  // The equipment class whose factors its drop-down lists offer (null: none)
  // and the lists that must have a factor chosen, in the order checked.
  const char* clase = nullptr;
  std::vector<const char*> requeridos = {};
};

extern const std::vector<PanelObjeto> kPanelesObjeto;
// The panel of a kind (type code), of a panel name; null for none.
const PanelObjeto* panelObjeto(std::uint8_t tipo);
const PanelObjeto* panelObjetoDeNombre(const std::string& panel);

}  // namespace hvac
