// While a face-up 25801745 is on your field or in your Graveyard, this card gains 2050 ATK. If this
// card is Ritual Summoned: you can add 1 Voiceless Voice monster, or 1 Warrior or Dragon Ritual
// Monster, from your Deck to your hand. When your opponent activates a card or effect, while you
// control a face-up 25801745: you can negate the activation, and if you do, destroy that card. You
// can only use each effect of this card's name once per turn.
#include "families/voiceless_voice.h"

namespace c10774240 {

constexpr Passcode id = 10774240;
constexpr Passcode kRitualSpell = 52472775;

static bool atkcon(Effect e) {
  return voiceless_voice::HubIn(e.GetHandler().GetControler(), LOCATION_ONFIELD | LOCATION_GRAVE);
}

static bool thcon(const Call& call) { return call.Handler().IsRitualSummoned(); }

static bool searched(Card c) {
  return (voiceless_voice::Is(c) && c.IsMonster()) ||
         (c.IsRitualMonster() && c.IsRace(RACE_WARRIOR | RACE_DRAGON));
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && voiceless_voice::HubIn(call.tp, LOCATION_ONFIELD) &&
         !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(searched).Where(&Card::IsAbleToHand);
}

static bool searchtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call), PLAYER_0);
}

static void searchop(const Call& call) { step::AddToHand(call.tp, searchable(call)); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(2050)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(searchtg)
      .SetOperation(searchop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell, voiceless_voice::kHub},
          .listed_series = {SET_VOICELESS_VOICE}};
}

}  // namespace c10774240
