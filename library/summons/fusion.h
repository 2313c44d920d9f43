// Fusion Monsters' materials, contact procedures, and the effects that Fusion Summon.
#pragma once

#include "materials.h"
#include "procedure_callbacks.h"

// What is asked of a Fusion Monster's materials, besides its own procedure.
struct FusionRequest {
  Player player = PLAYER_NONE;  // who summons and needs a zone; nobody: no zone is needed
  Group required = {};
  FusionFlag flags = FUSPROC_NONE;
  int count = 0;  // of materials; 0: any
  GroupCheck check = {};
};

namespace Duel {

// Empty when there is no valid choice, or the player cancels under FUSPROC_CANCELABLE.
Group SelectFusionMaterial(Player chooser, Card fusion, const Group& pool,
                           const FusionRequest& request = {});

}  // namespace Duel

namespace Fusion {

// ---- Material procedures

// One material: a passcode, `{one, of, these}`, a MaterialFilter, a name or a filter together
// (`Material({name}, filter)`: a card of the name, or one that passes the filter), or a function of
// `(Card, const AsMaterial&, const Group& chosen)` that compares the card with the others chosen.
// `chosen` holds the card itself, and what it refuses it must refuse in every larger choice.
// A material that names passcodes is a named material, open to a substitute, even beside a filter.
struct Material {
  using Comparison = std::function<bool(Card, const AsMaterial&, const Group& chosen)>;

  Material(Passcode name) : names{name} {}
  Material(std::initializer_list<Passcode> any_of) : names(any_of) {}
  Material(std::initializer_list<Passcode> any_of, MaterialFilter or_else)
      : names(any_of), filter(std::move(or_else)) {}
  template <class F>
  requires(!std::is_same_v<F, Material> && std::is_convertible_v<F, MaterialFilter>)
      Material(F test)
      : filter(std::move(test)) {}
  template <class F>
  requires(!std::is_member_pointer_v<F> &&
           std::is_invocable_r_v<bool, const F&, Card, const AsMaterial&, const Group&>)
      Material(F test)
      : comparison(std::move(test)) {}

  std::vector<Passcode> names;
  MaterialFilter filter;
  Comparison comparison;
};

struct Counted {
  Material material;
  int count;
};

struct Switches {
  bool substitutes = true;  // one named material may be replaced by a substitute
};

// Each returns the effect that carries the rule. A monster may have several, told apart by their
// descriptions. A value `(Card, const AsMaterial&, bool contact)` on it can forbid any material.
Effect AddProcMix(Card c, std::initializer_list<Material> materials, Switches switches = {});
Effect AddProcMixN(Card c, std::initializer_list<Counted> materials, Switches switches = {});
Effect AddProcMixN(Card c, const Material& material, int count, Switches switches = {});
Effect AddProcMixRep(Card c, const Material& repeated, int min, int max,
                     std::initializer_list<Material> fixed = {}, Switches switches = {});

// The monster summons itself from the Extra Deck with materials from `pool`. `condition` is its
// summoning condition for every other way; without one there is no other way.
Effect AddContactProc(Card c, std::function<Group(Player)> pool, MaterialsStep dispose,
                      Callback condition = {});
void BanishAsCost(const Call& call, const Group& materials, Card monster);

// ---- Effects that Fusion Summon

using Stage = std::function<void(const Call& call, Card summoned)>;

// By default any Fusion Monster, with materials sent from the hand or field to the Graveyard.
struct Options {
  CallFilter fusfilter = {};
  CallFilter matfilter = {};  // of the materials that `extrafil` does not give
  std::function<Group(const Call&)> extrafil = {};
  MaterialsCheck check = {};
  MaterialsStep extraop = {};  // how the materials leave
  bool with_handler = false;   // the effect's card must be one of them
  int count = 0;               // exactly this many of them
  FusionFlag flags = FUSPROC_NONE;
  std::function<void(const Call&)> extratg = {};  // the card's own declarations
  Stage on_arrival = {};                          // the summon is not yet complete
  Stage on_summoned = {};
  std::function<void(const Call&)> at_end = {};  // whether or not a monster was summoned
};

Action Summon(const Options& options = {});  // for Effect::Does
std::function<bool(const Call&)> SummonEffTG(const Options& options = {});
std::function<void(const Call&)> SummonEffOP(const Options& options = {});
Effect CreateSummonEff(Card c, const Options& options = {});  // an activation, not yet registered
Effect RegisterSummonEff(Card c, const Options& options = {});

// For `matfilter` and `extrafil`.
Filter OnFieldMat(Filter also = {});
Filter InHandMat(Filter also = {});
Filter IsMonsterFilter(Filter also = {});

// For `extraop`, and for the operation of an EFFECT_EXTRA_FUSION_MATERIAL.
void BanishMaterial(const Call& call, const Group& materials, Card monster);
void ShuffleMaterial(const Call& call, const Group& materials, Card monster);

}  // namespace Fusion
