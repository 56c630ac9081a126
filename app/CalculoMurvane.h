#pragma once
// The certification calculation of the sibling edition: the project's HVAC
// systems applied to the spaces and checked, the building's demand run (the
// object building alone and then the reference building for a residential
// building, both buildings at once for a tertiary one) with its results
// loaded, the default systems, and the systems engine on the object and,
// for a tertiary building, on the reference building.  No window: what it
// shows goes through the prompt seam and `EntornoCalculo`, the children
// through the process seam.
#include <string>
#include <vector>

class CalculoDemanda;
class EntornoCalculo;

class CalculoMurvane {
 public:
  // Not owned; they outlive the run.
  CalculoMurvane(CalculoDemanda& demanda, EntornoCalculo& entorno);

  // True when every step succeeded: the change flags "Calculado" and
  // "Calculado Murvane" are then set.  Every way out clears the spaces'
  // marks and the user lists; a failed or cancelled one puts every result
  // file and report back as it was, and the flag "Calculado Murvane".
  bool calcular();

  // The stages a systems run shows.
  static const std::vector<std::string>& etapasSistemas();

 private:
  bool pasos();
  bool demandaResidencial();
  // The systems engine on one building, in a progress window of its own.
  bool simular(bool referencia);
  std::vector<std::string> ficherosResultados() const;

  CalculoDemanda& demanda_;
  EntornoCalculo& entorno_;
};
