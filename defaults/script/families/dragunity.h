// What the Dragunity cards share: Dragons that become Equip Cards, and the bodies that carry them.
#pragma once

#include "card_script.h"

namespace dragunity {

inline bool IsMember(Card c) { return c.IsSetCard(SET_DRAGUNITY); }
inline bool IsDragon(Card c) { return IsMember(c) && c.IsMonster() && c.IsRace(RACE_DRAGON); }
inline bool IsWingedBeast(Card c) {
  return IsMember(c) && c.IsMonster() && c.IsRace(RACE_WINGEDBEAST);
}
// A piece that can be taken as an Equip Card.
inline bool IsSmallPiece(Card c) { return IsDragon(c) && c.IsLevelBelow(3) && !c.IsForbidden(); }

inline bool HasEquipRoom(Player player) {
  return Duel::GetLocationCount(player, LOCATION_SZONE) > 0;
}

// The equip limit that keeps `equip` on `monster`, its label, alone.
inline Effect LimitTo(Card equip, Card monster, EffectFlag property = EFFECT_FLAG_NONE) {
  return SingleEffect(equip, EFFECT_EQUIP_LIMIT)
      .SetProperty(property)
      .SetLabelObject(monster)
      .SetValue([](Effect e, Card c) { return c == e.GetLabelObject<Card>(); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(equip);
}

// "Target up to `most` of these monsters in your Graveyard": the test, the probe, and the selection
// declared as leaving the Graveyard and equipped.
inline bool TargetPiecesInGrave(const Call& call, Filter piece, int most = 1) {
  Query pieces = Own(call.tp, LOCATION_GRAVE).Where(piece);
  if (call.chkc) return step::CanTarget(call, pieces);
  if (call.IsProbe()) return HasEquipRoom(call.tp) && step::CanTarget(call, pieces);
  Group g = step::Target(call.tp, HINTMSG_EQUIP, pieces, 1, most);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(g));
  return true;
}

// "...; equip it to this card": with a free Spell & Trap Zone, the target that is still related.
// Whether this card can still take it is left to the equip itself.
inline void EquipTargetToSelf(const Call& call) {
  if (!HasEquipRoom(call.tp)) return;
  if (Card tc = step::RelatedTarget(call)) {
    call.Handler().EquipByEffectAndLimitRegister(call.e, call.tp, tc);
  }
}

// 1 Dragon Tuner + 1 or more non-Tuner Winged Beast monsters.
inline void AddWingedBeastSynchroProcedure(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_DRAGON),
                            .others = Synchro::NonTuner(material::OfRace(RACE_WINGEDBEAST))});
  c.EnableReviveLimit();
}

// "If this card is Synchro Summoned: you can target ...; equip ... to this card", with the
// registration that lets other cards equip through it what `accepts` admits.
inline Effect AddEquipOnSynchroSummon(Card c, Passcode id, Callback target, Callback operation,
                                      std::function<bool(Card, Card, Player)> accepts) {
  Effect equip = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCondition([](Effect e) { return e.GetHandler().IsSynchroSummoned(); })
                     .SetTarget(target)
                     .SetOperation(operation)
                     .Register();
  aux::AddEREquipLimit(c, equip,
                       {.accepts = accepts, .equip = &Card::EquipByEffectAndLimitRegister});
  return equip;
}

// Cannot be material for the Synchro Summon of a monster that is not Dragunity.
inline void AddSynchroMaterialLimit(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue([](Effect, Card synchro) { return synchro && !IsMember(synchro); })
      .Register();
}

}  // namespace dragunity
