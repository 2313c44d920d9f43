// What the GOAT variants that Tribute a monster to Special Summon another share.
#pragma once

#include "families/goat.h"

namespace goat_tribute_summons {

// A monster that may be Tributed for the summon: there is room already, or it is yours and frees
// a Main Monster Zone. `room` is taken once, before the Tribute.
inline bool FreesRoom(Card c, Player tp, int room) { return room > 0 || c.IsInMainMZone(tp); }

// Tribute 1 named monster: Special Summon 1 other named monster.
struct Named {
  Passcode tributed;
  bool own_facedown_tributable;  // as well as a face-up one
  bool room_asked;               // the probe of the cost refuses a count of room below 0
  Passcode summoned;
  Location searched;  // the Graveyard is searched only under the guard of its Field Spell
  SummonOptions options;
  bool completes_procedure;
};

inline TributeOptions Tributes(const Named& named, Player tp, int room) {
  return {.filter = [named, tp, room](Card c) {
    return c.IsCode(named.tributed) &&
           (c.IsFaceup() || (named.own_facedown_tributable && c.IsControler(tp))) &&
           FreesRoom(c, tp, room);
  }};
}

// The cost marks the label for the target, which then asks for no room of its own.
inline bool TributeCost(const Call& call, const Named& named) {
  call.e.SetLabel(1);
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  TributeOptions options = Tributes(named, call.tp, room);
  if (call.IsProbe()) {
    return (!named.room_asked || room > -1) && Duel::CheckReleaseGroupCost(call.tp, options);
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, options), REASON_COST);
  return true;
}

inline bool SummonTarget(const Call& call, const Named& named) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() == 0 && !step::HasRoom(call.tp)) return false;
    call.e.SetLabel(0);
    return true;
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, named.searched));
}

inline void SummonNamed(const Call& call, const Named& named) {
  Filter wanted = [code = named.summoned](Card c) { return c.IsCode(code); };
  if (named.searched & LOCATION_GRAVE) wanted = aux::NecroValleyFilter(wanted);
  Card summoned =
      goat::SummonWithRoomOrReveal(call, Own(call.tp, named.searched).Where(wanted), named.options);
  if (summoned && named.completes_procedure) summoned.CompleteProcedure();
}

// The whole activation.
inline void AddNamedSummon(Card c, const Named& named) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost([named](const Call& call) { return TributeCost(call, named); })
      .SetTarget([named](const Call& call) { return SummonTarget(call, named); })
      .SetOperation([named](const Call& call) { SummonNamed(call, named); })
      .Register();
}

}  // namespace goat_tribute_summons
