// A chain link for the cards under test to answer.
#pragma once

#include "board.h"

namespace link_fixture {

inline constexpr CardType kQuickSpell = TYPE_SPELL | TYPE_QUICKPLAY;

// A plain monster with a quick effect, or a Set Spell or Trap of that type. The effect only notes
// that it resolved.
struct Lure {
  Card card;
  Effect effect;

  Lure(Board& board, Player player, CardType type, Passcode code = 0, int zone = -1) {
    if (type == TYPE_MONSTER) {
      card = board.Place(player, LOCATION_MZONE, {.code = code, .type = TYPE_EFFECT},
                         {.sequence = zone});
      effect = Quick(card, LOCATION_MZONE).SetCountLimit(1);
    } else {
      card = board.Place(player, LOCATION_SZONE, {.code = code, .type = type},
                         {.position = POS_FACEDOWN, .sequence = zone});
      effect = Activation(card);
    }
    Arm();
  }

  // A quick effect of that card, used where it lies.
  explicit Lure(Card bearer)
      : card(bearer), effect(Quick(bearer, bearer.GetLocation()).SetCountLimit(1)) {
    Arm();
  }

  bool Resolved() const { return effect.GetLabel() != 0; }

  // Gives its link those targets, and a declaration unless the category is CATEGORY_NONE.
  void Aims(const Group& targets, Category category = CATEGORY_NONE,
            const OperationInfo& info = {}) const {
    if (!targets.empty()) effect.AddProperty(EFFECT_FLAG_CARD_TARGET);
    effect.SetTarget([=](const Call& call) {
      if (call.IsProbe()) return true;
      Duel::SetTargetCard(targets);
      if (category != CATEGORY_NONE) Duel::SetOperationInfo(category, info);
      return true;
    });
  }

  // Activates it, and the answer responds if it should be able to.
  void Provoke(Board& board, Card answer, bool answered) const {
    Play play = board.Activate(card);
    (answered ? play.Respond(answer) : play.NeverOffering(answer)).Resolve();
  }

 private:
  void Arm() const {
    effect.SetOperation([](Effect e) { e.SetLabel(1); }).Register();
  }
};

// From now on no activation can be negated.
inline void ProtectLinks() {
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD)
      .SetCode(EFFECT_CANNOT_INACTIVATE)
      .SetValue(1)
      .RegisterFor(me);
}

}  // namespace link_fixture
