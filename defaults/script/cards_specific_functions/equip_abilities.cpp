// The abilities to equip that monsters publish for other cards, and the limits of such equips.
#include "card_script.h"

namespace {

// The ability points at the linked effect, and that at the private limit. Unlike the ability, the
// limit can be negated, which ends the equips made under it.
void PublishEquipAbility(Card c, Passcode code, Effect linked, const EquipAbility& ability) {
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
  linked.SetLabelObject(
      make(code + EFFECT_EQUIP_LIMIT, ability.property & ~EFFECT_FLAG_CANNOT_DISABLE).Register());
}

bool HoldsPrivateLimit(Card card, Passcode code, Effect limit) {
  std::vector<Effect> held = card.GetCardEffect(code + EFFECT_EQUIP_LIMIT);
  return std::find(held.begin(), held.end(), limit) != held.end();
}

}  // namespace

// Without a published ability there is no private limit to lose.
bool Card::EquipByEffectLimit(Effect e, Card monster) {
  if (monster != e.GetOwner()) return false;
  Effect limit = e.GetLabelObject<Effect>();
  return !limit || HoldsPrivateLimit(monster, kEquipsOthers, limit);
}

bool Card::EquipByEffectAndLimitRegister(Effect e, Player player, Card equip) const {
  return EquipByEffectAndLimitRegister(e, player, equip, 0);
}

bool Card::EquipByEffectAndLimitRegister(Effect e, Player player, Card equip, Passcode flag,
                                         bool face_up) const {
  if (!Duel::Equip(player, equip, *this, {.face_up = face_up, .unseen = true})) return false;
  if (flag) equip.RegisterFlagEffect(flag, RESET_EVENT | RESETS_STANDARD);
  Effect limit = step::Give(*this, equip, EFFECT_EQUIP_LIMIT, EquipByEffectLimit,
                            RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_OWNER_RELATE);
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
  if (options.flag) monster.RegisterFlagEffect(options.flag, RESET_EVENT | RESETS_STANDARD);
  step::Give(c, c, EFFECT_EQUIP_LIMIT, ZWEquipLimit(monster, e.GetLabelObject<Effect>()));
  return true;
}

}  // namespace aux
