// If a Cipher monster is Normal or Special Summoned to your field: you can Special Summon this
// card from your hand (once per turn by name). Once per turn: you can target 2 face-up Cipher
// monsters you control whose Levels are not 8; they become Level 8 until the end of this turn. If
// this card is destroyed by battle or card effect: you can banish it from your Graveyard; add 1
// Cipher monster from your Deck to your hand (once per turn by name).
#include "card_script.h"
#include "families/cipher.h"

namespace c29092121 {

constexpr Passcode id = 29092121;

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsFaceup() && c.IsMonster() && cipher::IsCipher(c) && c.IsControler(tp);
  });
}

static bool lvfilter(Card c) {
  return c.IsFaceup() && cipher::IsCipher(c) && c.HasLevel() && !c.IsLevel(8);
}

static bool lvtg(const Call& call) {
  if (call.chkc) return false;  // two targets, neither to be exchanged
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(lvfilter), 2, 2);
}

static void lvop(const Call& call) {
  for (Card tc : Duel::GetChainInfo().target_cards) {
    if (!tc.IsRelateToEffect(call.e) || !tc.IsFaceup()) continue;
    step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, 8, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card m) { return m.IsMonster() && cipher::IsCipher(m); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CIPHER}};
}

}  // namespace c29092121
