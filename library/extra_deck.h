// The Synchro, Xyz, Link and Pendulum procedures, and such summons by an effect.
#pragma once

#include "materials.h"

// What an effect that makes a Synchro, Xyz or Link Summon says of its materials.
struct MaterialOptions {
  Group required = {};
  // In place of the usual candidates. Its cards may be anywhere, for a probe that looks ahead.
  std::optional<Group> pool = {};
  int min = 1;
  int max = 99;
  GroupCheck check = {};
};

// The options that reached a procedure: its condition's third argument, or its `call.extra`.
MaterialOptions MaterialOptionsIn(const std::any& extra);
// The same options, except that a card they name is no material once it has moved.
MaterialOptions WhileInPlace(MaterialOptions options);

namespace Duel {

// Each takes place when the chain has ended, with the materials that are still in place.
void SynchroSummon(Player player, Card synchro, const MaterialOptions& options = {});
void XyzSummon(Player player, Card xyz, const MaterialOptions& options = {});
void LinkSummon(Player player, Card link, const MaterialOptions& options = {});

}  // namespace Duel

namespace Synchro {

MaterialFilter NonTuner(MaterialFilter filter = {});

// Unless told otherwise: 1 Tuner and 1 or more non-Tuners.
struct Materials {
  MaterialFilter tuner = {};
  int min_tuners = 1;
  int max_tuners = 1;
  MaterialFilter others = NonTuner();  // admits Tuners too, unless made by NonTuner()
  int min_others = 1;
  int max_others = 99;
  MaterialFilter tuner_substitute = {};  // monsters that may take a Tuner's place
};
Effect AddProcedure(Card c, const Materials& materials = {});

// When `c` on the field is used as material, so may be 1 such monster from the hand.
Effect AddHandMaterialEffect(Card c, Passcode id, Filter filter = {});

}  // namespace Synchro

namespace Xyz {

constexpr int InfiniteMats = 99;

struct Materials {
  MaterialFilter filter = {};
  int level = 0;  // 0: any monster, with a Level or without
  int count = 2;
  int max = 0;  // 0: as count
  MaterialSetCheck check = {};
  // The other way to summon it: on top of 1 such monster, whose materials it takes over.
  MaterialFilter alternative = {};
  StringId description = STRING_NONE;
  Callback cost = {};  // of the other way; a payment that answers false calls the summon off
};
Effect AddProcedure(Card c, const Materials& materials);

// Whether the player may still back out while paying that cost.
bool ProcCancellable();

}  // namespace Xyz

namespace Link {

struct Materials {
  MaterialFilter filter = {};
  int min = 1;
  int max = 99;
  MaterialSetCheck check = {};
  Callback condition = {};  // shaped like the value of an EFFECT_SPSUMMON_CONDITION
};
Effect AddProcedure(Card c, const Materials& materials);

}  // namespace Link

// What the value of an EFFECT_EXTRA_MATERIAL is asked, as `(Effect, const ExtraMaterial&)`.
//
// The effect's operation, `(Effect, Group materials, Group extra, Card summoned)`, must accept
// every selection that uses its offer; `extra` holds the materials that any such effect offered.
struct ExtraMaterial {
  enum Stage {
    kOffer,  // answer the Group of further candidates
    kUsed,   // the summon uses some of them
    kDone,   // follows every offer
  };
  Stage stage;
  Card summoned;
  SummonType type;
  Player player;
  Group used = {};
};

namespace Pendulum {

constexpr StringId kActivation = StringId(1160);  // describes the activation as a Pendulum Scale

void AddProcedure(Card c, bool with_activation = true);

// One more Pendulum Summon this turn. A player gains that of one `id` only once in a turn.
struct AdditionalSummon {
  Filter filter = {};
  Location places = LOCATION_HAND | LOCATION_EXTRA;
  StringId hint = STRING_NONE;    // shown on the player
  StringId option = STRING_NONE;  // names it, where the player has a choice of Pendulum Summons
  Passcode id = 0;
};
void GrantAdditionalPendulumSummon(Card c, Player player, const AdditionalSummon& summon);

}  // namespace Pendulum
