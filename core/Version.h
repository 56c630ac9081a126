#pragma once
// The edition mode.  One main program serves several editions; the code that
// behaves differently in an edition reads the mode at each decision (never a
// cached copy) and takes, for a mode it does not name, its default branch.
class Version {
 public:
  static constexpr unsigned char kVatro = 0;        // demand edition
  static constexpr unsigned char kPelmar = 1;       // peak-load edition, ".zpw" projects
  static constexpr unsigned char kEdicion2 = 2;     // the demand edition at Sevilla alone
  static constexpr unsigned char kMurvaneRux = 4;   // export mode for the sibling program
  static constexpr unsigned char kTemudaro = 7;     // window-frame edition

  // The singleton, created on first use in mode 0.
  static Version* dameInstancia();
  static void destruirInstancia();

  unsigned char dameVersion() const { return modo_; }
  void ponVersion(unsigned char modo) { modo_ = modo; }

  // Edition 2 is the demand edition at one locality, Sevilla: it makes,
  // writes, calculates and reports its projects as the main edition does.
  static bool comoPrincipal(unsigned char modo) { return modo == kVatro || modo == kEdicion2; }
  // The editions whose spaces take the standard conditions and schedules:
  // the demand editions and the sibling-export one.
  static bool conCondicionesEstandar(unsigned char modo) { return comoPrincipal(modo) || modo == kMurvaneRux; }

 private:
  Version() = default;
  unsigned char modo_ = kVatro;
  static Version* instancia_;
};
