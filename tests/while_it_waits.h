// What can befall a card on the field while a link that holds it waits: it is turned face-down and
// face-up again, or its controller's opponent takes it, and it is still the card that the link
// holds; or it is banished and returned, and it is a new card to the rules.
#pragma once

#include <functional>
#include <memory>

#include "board.h"

struct WhileItWaits {
  const char* what;
  void (*befalls)(Card);
};

inline void TurnFaceDownAndUp(Card card) {
  Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(card, POS_FACEUP_ATTACK);
}

inline void TakeIt(Card card) { Duel::GetControl(card, card.GetControler().Opponent()); }

inline void BanishAndReturn(Card card) {
  Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
  Duel::ReturnToField(card);
}

// A cost that banishes its own card and returns it at once, for a trigger of that card's: it comes
// back a new card before the links that follow.
inline bool BanishAndReturnItself(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST | REASON_TEMPORARY);
  Duel::ReturnToField(call.Handler());
  return true;
}

// Gives the card a forced trigger of its own on `event`, used once, whose cost banishes it and
// sends it back to the Graveyard: a new card there before the links that follow.
inline void ComesBackToTheGraveyardOn(Board& board, Card card, EventCode event) {
  auto moved = std::make_shared<bool>(false);
  board.MovesItselfOn(
      card, event,
      [moved](const Call& call) {
        if (call.IsProbe()) return !*moved;
        *moved = true;
        Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
        Duel::SendtoGrave(call.Handler(), REASON_EFFECT | REASON_RETURN);
        return true;
      },
      /*forced=*/true);
}

inline constexpr WhileItWaits kTurnedFaceDownAndUp = {"turned face-down and up", TurnFaceDownAndUp};
inline constexpr WhileItWaits kTaken = {"taken", TakeIt};
inline constexpr WhileItWaits kBanishedAndReturned = {"banished and returned", BanishAndReturn};
inline constexpr WhileItWaits kLeftAlone = {"left alone", [](Card) {}};
inline constexpr WhileItWaits kSentToTheHand = {
    "sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }};

// A forced trigger of `holder`'s that answers `watched` leaving the field and, as it is made, pays
// `cost`: under rules where a trigger follows its card, its link is made before that of a card
// that answers the same event from the Graveyard. Not yet registered, so that a test can add to it.
inline Effect CostAsItLeaves(Card holder, Card watched, std::function<void()> cost) {
  return ForcedTrigger(holder, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetCondition([watched](const Call& call) { return call.eg.IsContains(watched); })
      .SetCost([cost](const Call& call) {
        if (!call.IsProbe()) cost();
        return true;
      })
      .SetOperation([](const Call&) {});
}

// A quick effect of `holder`'s at the start of damage calculation, once, whose cost banishes
// `moved` and returns it at once: an earlier link's cost that makes it a new card before the
// links that follow in that window.
inline void BanishesAndReturnsBeforeDamageCalculation(Card holder, Card moved) {
  Quick(holder, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCountLimit(1)
      .SetCost([moved](const Call& call) {
        if (!call.IsProbe()) BanishAndReturn(moved);
        return true;
      })
      .SetOperation({})
      .Register();
}

// `attacker` attacks `target`, and at the start of damage calculation `holder`'s quick effect
// banishes and returns `moved`; later in that window, once `moved` is out of the battle, the
// opponent's quick Trap reads `read`. What it read, or 0 when no such window came.
inline int ReadOnceMovedAtDamageCalculation(Board& board, Card attacker, Card target, Card holder,
                                            Card moved, const std::function<int()>& read) {
  BanishesAndReturnsBeforeDamageCalculation(holder, moved);
  Card trap =
      board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  int seen = 0;
  board.ToBattlePhase().Resolve();
  board.Attack(attacker, target)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE_CAL); }, holder)
      .By(opponent)
      .RespondWhen(
          [&] {
            if (!Duel::IsPhase(PHASE_DAMAGE_CAL) || moved.IsRelateToBattle()) return false;
            seen = read();
            return true;
          },
          trap)
      .Resolve();
  return seen;
}

// `by` gives `card` `value` ATK, whatever `card` is immune to.
inline void GiveAttack(Card card, Card by, int value) {
  Effect boost = Effect::CreateEffect(by);
  boost.SetType(EFFECT_TYPE_SINGLE)
      .SetCode(EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(value);
  card.RegisterEffect(boost);
}

// A forced trigger of `holder`'s on `event` whose cost banishes `moved` and returns it at once: an
// earlier link's cost that makes it a new card before the links that answer the same event.
inline void BanishesAndReturnsOn(Card holder, EventCode event, Card moved) {
  ForcedTrigger(holder, LOCATION_MZONE, event)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCost([moved](const Call& call) {
        if (!call.IsProbe()) BanishAndReturn(moved);
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
}

// The same, once, but the cost Special Summons it back for the player who controlled it: a new card
// again, though one summoned by that player, whose summon is an event of its own.
inline void BanishesAndSummonsBackOn(Card holder, EventCode event, Card moved) {
  ForcedTrigger(holder, LOCATION_MZONE, event)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCost([moved](const Call& call) {
        if (call.IsProbe()) return true;
        Player controller = moved.GetControler();
        Duel::Remove(moved, POS_FACEUP, REASON_COST);
        Duel::SpecialSummon(moved, controller, {.position = POS_FACEUP_ATTACK});
        return true;
      })
      .SetOperation([](const Call&) {})
      .Register();
}

// A face-down Continuous Trap of `player`'s whose activation gains them `lp` LP: it stays on the
// field after it resolves, unless what answers it moves it.
inline Card ContinuousTrapThatRecovers(Board& board, Player player, int lp) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEDOWN});
  Activation(trap).Does(action::Recover(lp)).Register();
  return trap;
}

// A forced trigger of `holder`'s on `event`, once, whose cost banishes `moved` and returns it at
// once: an earlier link's cost that makes it a new card before its own trigger is placed.
inline void BanishesAndReturnsOnceOn(Card holder, EventCode event, Card moved) {
  ForcedTrigger(holder, LOCATION_MZONE, event)
      .SetCountLimit(1)
      .SetCost([moved](const Call& call) {
        if (!call.IsProbe()) BanishAndReturn(moved);
        return true;
      })
      .SetOperation({})
      .Register();
}

// What befalls the opponent's monster while the negation of its activation waits, where the
// monster ends, and whether the negation destroyed it: only while it is still where it activated.
// Sent to the hand, or banished and returned a new card, it is spared; taken, it is still that
// card.
struct NegatedMonsterCase {
  WhileItWaits meanwhile;
  Location ends_in;
  bool destroyed;
};
inline constexpr NegatedMonsterCase kNegatedMonsterCases[] = {
    {kLeftAlone, LOCATION_GRAVE, true},
    {kTaken, LOCATION_GRAVE, true},
    {kSentToTheHand, LOCATION_HAND, false},
    {kBanishedAndReturned, LOCATION_MZONE, false},
};

// The opponent's monster activates a quick effect that would gain them 100 LP, `negater` answers
// it, and `row.meanwhile` befalls the monster while that answer waits: no LP are gained, and the
// monster ends where the row says, destroyed or not.
inline void NegateAMonsterThatMovesMeanwhile(Board& board, Card negater,
                                             const NegatedMonsterCase& row) {
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(monster)
      .Respond(negater)
      .Meanwhile([&] { row.meanwhile.befalls(monster); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(monster.IsLocation(row.ends_in));
  EXPECT_EQ(monster.IsReason(REASON_DESTROY), row.destroyed);
}
