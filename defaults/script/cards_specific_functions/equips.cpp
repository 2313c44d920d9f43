// Equip limits and equip effects.
#include "card_script.h"

// ---- The abilities to equip that monsters publish for other cards, and the limits of such equips.

namespace {

// The ability points at the linked effect, and that at the private limit. Unlike the ability, the
// limit can be negated, which ends the equips made under it.
void PublishEquipAbility(Card c, Passcode code, Effect linked, const EquipAbility& ability) {
  // Both effects get the same reset, so the ability and its limit expire together.
  auto make = [&](Code as, EffectFlag property) {
    Effect effect = SingleEffect(c, as).SetProperty(property, EFFECT_FLAG2_MAJESTIC_MUST_COPY);
    return ability.reset ? effect.SetReset(ability.reset, ability.reset_count) : effect;
  };
  make(code, ability.property | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(ability.condition)
      .SetLabelObject(linked)
      .SetValue(ability.accepts)
      .SetOperation(ability.equip.run)
      .Register();
  // This takes over the label object of the linked effect, which must not be used for anything
  // else. The equip functions read the private limit from there.
  linked.SetLabelObject(
      make(code + EFFECT_EQUIP_LIMIT, ability.property & ~EFFECT_FLAG_CANNOT_DISABLE).Register());
}

// Looks for this very effect, not just one with the same code. A limit from another ability does
// not count, and neither does one that is no longer in force on the card.
bool HoldsPrivateLimit(Card card, Passcode code, Effect limit) {
  std::vector<Effect> held = card.GetCardEffect(code + EFFECT_EQUIP_LIMIT);
  return std::find(held.begin(), held.end(), limit) != held.end();
}

}  // namespace

// Without a published ability there is no private limit to lose.
bool Card::EquipByEffectLimit(Effect e, Card monster) {
  // The equip card may stay only on the monster that owns this limit effect, and only while that
  // monster still holds the private limit.
  if (monster != e.GetOwner()) return false;
  Effect limit = e.GetLabelObject<Effect>();
  return !limit || HoldsPrivateLimit(monster, kEquipsOthers, limit);
}

bool Card::EquipByEffectAndLimitRegister(Effect e, Player player, Card equip) const {
  return EquipByEffectAndLimitRegister(e, player, equip, 0);
}

bool Card::EquipByEffectAndLimitRegister(Effect e, Player player, Card equip, Passcode flag,
                                         bool face_up) const {
  // If the equip fails, neither the flag nor the limit is registered.
  if (!Duel::Equip(player, equip, *this, {.face_up = face_up, .unseen = true})) return false;
  if (flag) equip.RegisterFlagEffect(flag, RESET_EVENT | RESETS_STANDARD);
  Effect limit = step::Give(*this, equip, EFFECT_EQUIP_LIMIT, EquipByEffectLimit,
                            RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_OWNER_RELATE);
  // Hands the private limit on from the activated effect to the equip limit, where
  // EquipByEffectLimit looks for it. Without it, only the owner is checked.
  if (e.HasLabelObject()) limit.SetLabelObject(e.GetLabelObject<Effect>());
  return true;
}

namespace aux {

void AddEREquipLimit(Card c, Effect linked, const EquipAbility& ability) {
  PublishEquipAbility(c, kEquipsOthers, linked, ability);
}

void AddZWEquipLimit(Card c, Effect linked, const EquipAbility& ability) {
  PublishEquipAbility(c, kEquipsItself, linked, ability);
}

// Here the private limit is sought on the equipped card itself, the handler of e, whereas
// EquipByEffectLimit seeks it on the monster. There is also no exemption for an absent limit, so
// the effect must have been linked through AddZWEquipLimit.
Callback ZWEquipLimit(Card monster, Effect private_limit) {
  return [=](Effect e, Card c) {
    return c == monster && HoldsPrivateLimit(e.GetHandler(), kEquipsItself, private_limit);
  };
}

bool EquipAndLimitRegister(Card c, Effect e, Player tp, Card monster) {
  return EquipAndLimitRegister(c, e, tp, monster, {});
}

bool EquipAndLimitRegister(Card c, Effect e, Player tp, Card monster,
                           const SelfEquipOptions& options) {
  if (!Duel::Equip(tp, c, monster, {.face_up = options.face_up})) return false;
  // The flag marks the monster that receives the equip, not the card being equipped.
  if (options.flag) monster.RegisterFlagEffect(options.flag, RESET_EVENT | RESETS_STANDARD);
  step::Give(c, c, EFFECT_EQUIP_LIMIT, ZWEquipLimit(monster, e.GetLabelObject<Effect>()));
  return true;
}

}  // namespace aux

// ---- Taking control of a monster by equipping a card to it.

namespace aux {

bool CheckStealEquip(Card monster, Effect e, Player tp) {
  if (monster.IsFacedown() || !monster.IsControlerCanBeChanged() ||
      !monster.IsControler(tp.Opponent())) {
    return false;
  }
  // A card already in the Spell & Trap Zone needs no further zone for itself.
  if (e.GetHandler().IsLocation(LOCATION_SZONE)) return true;
  if (Duel::IsDuelType(DUEL_TRAP_MONSTERS_NOT_USE_ZONE) || !monster.IsType(TYPE_TRAPMONSTER)) {
    return true;
  }
  // One zone for the equip card, and one that the Trap Monster blocks.
  auto zones = [tp](LocationReason reason) {
    return Duel::GetLocationCount(tp, LOCATION_SZONE, {.user = tp, .reason = reason});
  };
  // With one free zone a Trap Monster is refused, since the equip card would take it and leave
  // none to block. With two it passes, provided one of them is also usable for a change of
  // control.
  return zones(LOCATION_REASON_CONTROL) >= 1 && zones(LocationReason{}) >= 2;
}

}  // namespace aux

// ---- The Attraction Traps, which equip themselves, and the Amazement effect that moves them.

namespace aux {

void AddAttractionEquipProc(Card c) {
  SelfEquipActivation(c).SetTarget(AA::eqtg).SetOperation(AA::eqop).Register();
}

// Passes when the monster's side matches own: with false, only a monster not controlled by the
// trap's controller qualifies. An unequipped trap fails for either value.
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

// An Amazement monster qualifies on either side of the field, while other monsters qualify only if
// tp does not control them.
bool eqtgfilter(Card monster, Player tp) {
  return monster.IsFaceup() && (monster.IsSetCard(SET_AMAZEMENT) || !monster.IsControler(tp));
}

bool eqmfilter(Card monster, Player tp) { return eqtgfilter(monster, tp); }

bool eqtg(const Call& call) {
  if (call.chkc) return Riders(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    // Choosing a monster this way belongs to the card's activation; a probe from an effect of
    // another type fails.
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(Riders(call.tp));
  }
  step::Target(call.tp, HINTMSG_EQUIP, Riders(call.tp));
  return step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

// The second clause keeps the trap on an opponent's monster: the first is false there, but the
// monster is already its equip target.
bool eqlim(Effect e, Card monster) {
  return monster.IsControler(e.GetHandlerPlayer()) || e.GetHandler().GetEquipTarget() == monster;
}

void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsLocation(LOCATION_SZONE) || c.IsStatus(STATUS_LEAVE_CONFIRMED)) return;
  Card monster = step::FaceupTarget(call);
  // With no valid monster left, the trap gives up its stay on the field and goes to the Graveyard
  // like an ordinary Trap.
  if (!monster) return c.CancelToGrave(false);
  Duel::Equip(call.tp, c, monster);
  // The limit cannot be negated, so negating the trap's effects does not end the equip.
  step::Give(c, c, EFFECT_EQUIP_LIMIT, eqlim, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

// A trap can be moved only if a monster other than its present one qualifies. If its own monster
// is the sole candidate, the trap is not offered.
bool eqsfilter(Card trap, Player tp) {
  return trap.IsSetCard(SET_ATTRACTION) && trap.IsTrap() && trap.GetEquipTarget() &&
         Duel::IsExistingMatchingCard(Riders(tp).Except(trap.GetEquipTarget()));
}

bool qeqetg(const Call& call) {
  // Refuses every card offered as a replacement for the chosen target.
  if (call.chkc) return false;
  Query traps =
      Own(call.tp, LOCATION_SZONE).Where([tp = call.tp](Card c) { return eqsfilter(c, tp); });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, traps);
}

void qeqeop(const Call& call) {
  Card trap = Duel::GetTargetCards(call.e).GetFirst();
  if (!trap) return;
  // Only the trap is targeted. The new monster is chosen on resolution, from those that qualify
  // then, and the trap's current monster is left out.
  Group monsters = Duel::GetMatchingGroup(Riders(call.tp).Except(trap.GetEquipTarget()));
  if (monsters.empty()) return;
  Card monster = monsters.Select(call.tp).GetFirst();
  if (trap.IsFaceup()) Duel::Equip(call.tp, trap, monster);
}

}  // namespace AA

// ---- The Cyberdark monsters' effects that equip a monster from the Graveyard.

namespace Cyberdark {
namespace {

bool ReachesBothGraveyards(Player tp) {
  return static_cast<bool>(Duel::IsPlayerAffectedByEffect(tp, EFFECT_CYBERDARK_WORLD));
}

// tp's own Graveyard is searched in every case; the other one is added or dropped as the effect on
// tp comes and goes.
Query Equippable(Player tp, const PlayerFilter& filter) {
  return Places(tp, LOCATION_GRAVE, ReachesBothGraveyards(tp) ? LOCATION_GRAVE : LOCATION_NONE)
      .Where([=](Card c) { return filter(c, tp); });
}

bool HasSpellZone(Player player) { return Duel::GetLocationCount(player, LOCATION_SZONE) > 0; }

// Both conditions can fail after activation: the last zone may be filled, or this card may leave
// or be turned face-down.
bool CanStillEquip(const Call& call) { return HasSpellZone(call.tp) && step::FaceupSelf(call); }

}  // namespace

PlayerFilter EquipFilter(Filter filter) {
  return [filter](Card c, Player tp) {
    return c.CheckUniqueOnField(tp) && !c.IsForbidden() && filter(c);
  };
}

Callback EquipTarget(Filter filter, Mode mode) {
  return (mode.targets ? EquipTarget_TG : EquipTarget_NTG)(EquipFilter(filter), mode.mandatory);
}

Callback EquipOperation(Filter filter, EquipAction equip, Mode mode) {
  return (mode.targets ? EquipOperation_TG : EquipOperation_NTG)(EquipFilter(filter), equip);
}

Callback EquipTarget_TG(PlayerFilter filter, bool mandatory) {
  return [=](const Call& call) {
    Query monsters = Equippable(call.tp, filter);
    if (call.chkc) return monsters.Matches(call.chkc);
    if (call.IsProbe()) {
      return mandatory || (HasSpellZone(call.tp) && Duel::IsExistingTarget(monsters));
    }
    // Reached for a mandatory effect even when nothing qualifies, because its probe did not check.
    Group target = step::Target(call.tp, HINTMSG_EQUIP, monsters);
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.cards = target, .count = 1});
    Duel::SetOperationInfo(CATEGORY_EQUIP, {.cards = target, .count = 1});
    return true;
  };
}

Callback EquipTarget_NTG(PlayerFilter filter, bool mandatory) {
  return [=](const Call& call) {
    if (call.IsProbe()) {
      return mandatory ||
             (HasSpellZone(call.tp) && Duel::IsExistingMatchingCard(Equippable(call.tp, filter)));
    }
    // With both Graveyards in reach, the owner of the card is unknown until resolution, so the
    // declaration names both players.
    Player whose = ReachesBothGraveyards(call.tp) ? PLAYER_ALL : call.tp;
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1, .player = whose});
    Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, whose, LOCATION_GRAVE));
    return true;
  };
}

Callback EquipOperation_TG(PlayerFilter filter, EquipAction equip) {
  return [=](const Call& call) {
    if (!CanStillEquip(call)) return;
    Card monster = step::RelatedTarget(call);
    // The equip itself is left to the caller's action, which gets this card, the effect, the
    // player and the monster in that order.
    if (monster && filter(monster, call.tp)) equip.run(call.Handler(), call.e, call.tp, monster);
  };
}

Callback EquipOperation_NTG(PlayerFilter filter, EquipAction equip) {
  return [=](const Call& call) {
    if (!CanStillEquip(call)) return;
    // Necrovalley's protection of the Graveyard is applied on resolution, when the card is
    // actually picked and moved.
    Query monsters = Equippable(call.tp, filter).Where(aux::NecroValleyFilter());
    Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, monsters);
    if (monster) equip.run(call.Handler(), call.e, call.tp, monster);
  };
}

}  // namespace Cyberdark
