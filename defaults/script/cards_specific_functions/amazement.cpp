// The Attraction Traps, which equip themselves, and the Amazement effect that moves them.
#include "card_script.h"

namespace aux {

void AddAttractionEquipProc(Card c) {
  SelfEquipActivation(c).SetTarget(AA::eqtg).SetOperation(AA::eqop).Register();
}

// A Trap that is equipped to nothing fails both forms: the null test comes first, so own = false
// does not mistake "no monster" for "the opponent's monster".
Callback AttractionEquipCon(bool own) {
  return [own](Effect e) {
    Card monster = e.GetHandler().GetEquipTarget();
    return monster && monster.IsControler(e.GetHandlerPlayer()) == own;
  };
}

void AddAmazementQuickEquipEffect(Card c, Passcode id) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(AA::qeqetg)
      .SetOperation(AA::qeqeop)
      .Register();
}

}  // namespace aux

namespace AA {
namespace {

Query Riders(Player tp) {
  return Both(LOCATION_MZONE).Where([tp](Card c) { return eqmfilter(c, tp); });
}

}  // namespace

// The player's own monsters must be Amazement monsters; on the opponent's side any face-up monster
// will do.
bool eqtgfilter(Card monster, Player tp) {
  return monster.IsFaceup() && (monster.IsSetCard(SET_AMAZEMENT) || !monster.IsControler(tp));
}

bool eqmfilter(Card monster, Player tp) { return eqtgfilter(monster, tp); }

bool eqtg(const Call& call) {
  if (call.chkc) return Riders(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    // The type test lets the effect start only as the card's own activation, not when another kind
    // of effect borrows this target function.
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(Riders(call.tp));
  }
  step::Target(call.tp, HINTMSG_EQUIP, Riders(call.tp));
  return step::DeclareSelf(call, CATEGORY_EQUIP);
}

bool eqlim(Effect e, Card monster) {
  // The second half keeps the Trap on an opponent's monster, which the first half alone would
  // reject.
  return monster.IsControler(e.GetHandlerPlayer()) || e.GetHandler().GetEquipTarget() == monster;
}

void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsLocation(LOCATION_SZONE) || c.IsStatus(STATUS_LEAVE_CONFIRMED)) return;
  Card monster = step::FaceupTarget(call);
  // With no monster left to equip, the Trap gives up its stay on the field and goes to the
  // Graveyard.
  if (!monster) return c.CancelToGrave(false);
  Duel::Equip(call.tp, c, monster);
  step::Give(c, c, EFFECT_EQUIP_LIMIT, eqlim, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

bool eqsfilter(Card trap, Player tp) {
  // Needs a monster other than the present one, so a Trap with nowhere to move is no target.
  return trap.IsSetCard(SET_ATTRACTION) && trap.IsTrap() && trap.GetEquipTarget() &&
         Duel::IsExistingMatchingCard(Riders(tp).Except(trap.GetEquipTarget()));
}

bool qeqetg(const Call& call) {
  // Refuses every card offered as a replacement target.
  if (call.chkc) return false;
  Query traps =
      Own(call.tp, LOCATION_SZONE).Where([tp = call.tp](Card c) { return eqsfilter(c, tp); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, traps);
}

void qeqeop(const Call& call) {
  Card trap = Duel::GetTargetCards(call.e).GetFirst();
  if (!trap) return;
  // Only the Trap was targeted. The new monster is chosen now, from the field as it stands at
  // resolution, and an empty field of choices ends the effect quietly.
  Group monsters = Duel::GetMatchingGroup(Riders(call.tp).Except(trap.GetEquipTarget()));
  if (monsters.empty()) return;
  Card monster = monsters.Select(call.tp).GetFirst();
  if (trap.IsFaceup()) Duel::Equip(call.tp, trap, monster);
}

}  // namespace AA
