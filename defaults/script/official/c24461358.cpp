// Reveal 1 Ritual Spell in your hand or Deck: add 1 monster that names it from your Deck to your
// hand. If a face-up Ritual Monster you control leaves the field by an effect while you control no
// face-up monster other than Ritual Monsters: you can add this card from your Graveyard to your
// hand. You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c24461358 {

constexpr Passcode id = 24461358;

static bool names(Card monster, Passcode code) {
  return monster.IsMonster() && monster.ListsCode(code) && monster.IsAbleToHand();
}

static Query spells(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([tp](Card c) {
    Passcode code = c.GetCode();
    return c.IsRitualSpell() && !c.IsPublic() &&
           Duel::IsExistingMatchingCard(
               Own(tp, LOCATION_DECK).Where([code](Card m) { return names(m, code); }));
  });
}

static Card first_spell(const Group& picked) {
  for (Card c : picked) {
    if (c.IsRitualSpell()) return c;
  }
  return Card();
}

static Pick pair_pick() {
  return {
      .min = 2,
      .check =
          [](const Group& picked) {
            Card spell = first_spell(picked);
            if (!spell) return false;
            Passcode code = spell.GetCode();
            return picked.IsExists([code](Card m) { return names(m, code); });
          },
      .viable = [](const Group& picked) { return picked.empty() || first_spell(picked); },
      .hint = aux::Stringid(id, 2),
  };
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(spells(call.tp));
  if (pool.empty()) return;
  pool = pool + Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([](Card c) {
           return c.IsMonster() && c.IsAbleToHand();
         }));
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  if (picked.size() != 2) return;
  auto [spell, monster] = picked.Split(&Card::IsRitualSpell);
  Duel::ConfirmCards(call.Opponent(), spell);
  step::AddToHand(call.tp, monster);
}

static bool retcon(const Call& call) {
  Player tp = call.tp;
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp](Card c) {
    return c.IsRitualMonster() && c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_MZONE) && c.IsReason(REASON_EFFECT);
  });
}

static bool rettg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToHand() &&
           !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
             return c.IsFaceup() && !c.IsRitualMonster();
           }));
  }
  return step::DeclareSelf(call, CATEGORY_TOHAND, call.tp);
}

static void retop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, {id, 0})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(retcon)
      .SetTarget(rettg)
      .SetOperation(retop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24461358
