// The life of an effect: count limits, resets, flags, the module that makes it, and its faults.
#include <algorithm>
#include <new>
#include <numeric>

#include "board.h"
#include "callbacks.h"
#include "callbacks_run.h"
#include "turn.h"

namespace {

// One code serves for effects, flags and count limits alike, so what a lookup under it finds is
// what the test itself put there.
constexpr Passcode kMark = 777000;
constexpr Plain kEffectMonster = {.type = TYPE_EFFECT};

void PassTurns(Board& board, int turns) {
  for (int i = 0; i < turns; ++i) board.EndTurn().Resolve();
}

// Runs the action as the operation of an effect of mine. The play is resolved before this returns,
// so the action may refer to the caller's locals.
void Let(Board& board, std::function<void()> action) {
  board.Do(me, [=](const Call&) { action(); }).Resolve();
}

// ---- Count limits

TEST(CountLimits, EachKindIsSharedAndRenewedInItsOwnWay) {
  struct Case {
    CountCode code;
    CountKind kind;
    EffectFlag flags;
    // After one use, which of these can be used: i the effect itself, s its clone on the same card,
    // c the effect of another card, o that of the opponent's; then itself t in the next turn,
    // f after being turned face-down and up again, m after leaving the field and returning.
    std::string usable;
  };
  // With a passcode the count is shared by the effects of one player that carry it, hence no s or
  // c but an o, and a return to the field does not renew it, hence no m. EFFECT_COUNT_CODE_SINGLE
  // shares it within one card: the clone is spent, another card's effect is not.
  const Case cases[] = {
      {{}, EFFECT_COUNT_CODE_NONE, EFFECT_FLAG_NONE, "scotfm"},
      {{}, EFFECT_COUNT_CODE_NONE, EFFECT_FLAG_NO_TURN_RESET, "scom"},
      {kMark, EFFECT_COUNT_CODE_NONE, EFFECT_FLAG_NONE, "ot"},
      {kMark, EFFECT_COUNT_CODE_OATH, EFFECT_FLAG_NONE, "ot"},
      {kMark, EFFECT_COUNT_CODE_DUEL, EFFECT_FLAG_NONE, "o"},
      {{}, EFFECT_COUNT_CODE_SINGLE, EFFECT_FLAG_NONE, "cotfm"},
      {{}, EFFECT_COUNT_CODE_SINGLE, EFFECT_FLAG_NO_TURN_RESET, "com"},
      {{}, EFFECT_COUNT_CODE_CHAIN, EFFECT_FLAG_NONE, "iscotfm"},
  };
  for (const Case& c : cases) {
    std::string usable;
    for (char question : std::string("iscotfm")) {
      Board board;
      auto place = [&](Player player) {
        Card card = board.Place(player, LOCATION_MZONE, kEffectMonster);
        return Quick(card, LOCATION_MZONE).AddProperty(c.flags).SetCountLimit(1, c.code, c.kind);
      };
      // Whatever is asked about is registered before the use, so that the use can count against
      // it. These are quick effects because one passed turn leads into the opponent's turn, where
      // they must still be usable.
      Effect used = place(me).Register();
      Card card = used.GetHandler();
      Effect asked = used;
      if (question == 's') asked = used.Clone().Register();
      if (question == 'c') asked = place(me).Register();
      if (question == 'o') asked = place(opponent).Register();
      board.Activate(card, used).Resolve();
      if (question == 't') PassTurns(board, 1);
      if (question == 'f') {
        Let(board, [=] {
          Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE);
          Duel::ChangePosition(card, POS_FACEUP_ATTACK);
        });
      }
      if (question == 'm') {
        board.Destroy(me, card).Resolve();
        board.SummonByEffect(card).Resolve();
      }
      if (board.CanActivate(asked.GetHandler(), asked)) usable += question;
    }
    EXPECT_EQ(usable, c.usable) << "case " << &c - cases;
  }
}

TEST(CountLimits, SlotsCountApartAndAChainCountHoldsWithinItsChain) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect twice = Quick(card, LOCATION_MZONE).SetCountLimit(2, kMark).Register();
  Effect slot = Quick(card, LOCATION_MZONE).SetCountLimit(1, {kMark, 0}).Register();
  // Two uses in one chain spend the limit of 2 under kMark. The slot {kMark, 0} names the same
  // passcode but has a count of its own, so it is still free.
  board.Activate(card, twice).Respond(card, twice).Resolve();
  EXPECT_FALSE(board.CanActivate(card, twice));
  EXPECT_TRUE(board.CanActivate(card, slot));

  Card other = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect per_chain =
      Quick(other, LOCATION_MZONE).SetCountLimit(1, 0, EFFECT_COUNT_CODE_CHAIN).Register();
  // A count by chain has to be looked at inside the chain, since it is renewed once the chain is
  // over.
  board.Activate(other).Inspect([=] { EXPECT_FALSE(per_chain.CheckCountLimit(me)); }).Resolve();
}

// ---- Resets

TEST(Resets, PhasesAreCountedAlikeForEffectsFlagsAndRelations) {
  struct Case {
    ResetFlags reset;
    int count;
    int turns;  // that end before it is gone, beginning with mine
  };
  constexpr ResetFlags kEnd = RESET_PHASE | PHASE_END;
  constexpr ResetFlags kStandby = RESET_PHASE | PHASE_STANDBY;
  // Turns are counted from mine, in which the resets are applied after its Standby Phase. With
  // RESET_SELF_TURN and a count of 2, the End Phases of turns 1 and 3 count, so three turns end.
  // My next Standby Phase is in turn 3, after two ends. Standby and End together with a count of 2
  // are used up by my End Phase and the opponent's Standby Phase. A count of 0 works as 1.
  const Case cases[] = {
      {RESET_CHAIN, 1, 0},
      {kEnd, 0, 1},
      {kEnd, 1, 1},
      {kEnd, 3, 3},
      {kEnd | RESET_SELF_TURN, 1, 1},
      {kEnd | RESET_SELF_TURN, 2, 3},
      {kEnd | RESET_OPPO_TURN, 1, 2},
      {kEnd | RESET_OPPO_TURN, 2, 4},
      {kEnd | RESET_SELF_TURN | RESET_OPPO_TURN, 2, 2},
      {kStandby | RESET_SELF_TURN, 1, 2},
      {kStandby | PHASE_END, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Board board;
    // The turns are those of the player who applies it, not of the card's controller.
    Card card = board.Place(opponent, LOCATION_MZONE);
    Card source = board.Place(me, LOCATION_MZONE);
    // Five holders take the same reset: an effect on the card, one on the player, a flag on
    // either, and a relation between two cards.
    Let(board, [&] {
      SingleEffect(source, kMark).SetReset(c.reset, c.count).RegisterOn(card);
      PlayerEffect(source, kMark, Side::You).SetReset(c.reset, c.count).RegisterFor(me);
      card.RegisterFlagEffect(kMark, c.reset, {.reset_count = c.count});
      Duel::RegisterFlagEffect(me, kMark, c.reset, {.reset_count = c.count});
      card.CreateRelation(source, c.reset);
    });
    for (int turn = 0; turn <= c.turns; ++turn) {
      if (turn > 0) PassTurns(board, 1);
      // 1 while fewer turns have ended than the row allows, then 0. Turn 0 is looked at straight
      // after the play, when RESET_CHAIN has already run out.
      int left = turn < c.turns;
      EXPECT_EQ(card.GetEffectCount(kMark), left);
      EXPECT_EQ(std::ssize(Duel::GetPlayerEffect(me, kMark)), left);
      EXPECT_EQ(card.GetFlagEffect(kMark), left);
      EXPECT_EQ(Duel::GetFlagEffect(me, kMark), left);
      // A relation is given its reset without a count, so it is compared with the others just in
      // the rows whose count is 0 or 1.
      if (c.count <= 1) {
        EXPECT_EQ(card.IsRelateToCard(source), left);
      }
    }
  }
}

TEST(Resets, EachChangeToACardEndsWhatNamesItAndNothingElse) {
  // Each row is a move with the reset events that it must raise. A trip out and back adds up: a
  // temporary banishing raises RESET_TEMP_REMOVE in place of RESET_REMOVE, and the return adds
  // RESET_TOFIELD. A shift to another Monster Zone raises none.
  const std::pair<void (*)(Card), ResetFlags> cases[] = {
      {[](Card c) { Duel::SendtoGrave(c, REASON_EFFECT); }, RESET_LEAVE | RESET_TOGRAVE},
      {[](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, RESET_LEAVE | RESET_TOHAND},
      {[](Card c) { Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT); }, RESET_LEAVE | RESET_TODECK},
      {[](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); }, RESET_LEAVE | RESET_REMOVE},
      {[](Card c) {
         Duel::Remove(c, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         Duel::ReturnToField(c);
       },
       RESET_LEAVE | RESET_TEMP_REMOVE | RESET_TOFIELD},
      {[](Card c) { Duel::Overlay(Duel::GetFieldCard(me, LOCATION_MZONE, 0), c); },
       RESET_LEAVE | RESET_OVERLAY},
      {[](Card c) { Duel::MoveToField(c, me, {}); }, RESET_LEAVE | RESET_TOFIELD | RESET_MSCHANGE},
      {[](Card c) { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); }, RESET_TURN_SET},
      {[](Card c) { Duel::GetControl(c, opponent); }, RESET_CONTROL},
      {[](Card c) { c.NegateEffects(c); }, RESET_DISABLE},
      {[](Card c) { Duel::MoveSequence(c, 4); }, RESET_NONE},
  };
  constexpr ResetFlags kEvents[] = {RESET_TOFIELD, RESET_LEAVE,       RESET_TODECK,
                                    RESET_TOHAND,  RESET_TEMP_REMOVE, RESET_REMOVE,
                                    RESET_TOGRAVE, RESET_TURN_SET,    RESET_DISABLE,
                                    RESET_CONTROL, RESET_OVERLAY,     RESET_MSCHANGE};
  for (const auto& c : cases) {
    Board board;
    // Placed first, so it stands in sequence 0, where the Overlay row looks for the monster to go
    // under.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    std::vector<Effect> effects;
    // One effect for each reset event, labelled with it. Sent to the Graveyard, for example, the
    // card loses those of RESET_LEAVE and RESET_TOGRAVE and keeps the other ten.
    for (ResetFlags event : kEvents) {
      effects.push_back(
          SingleEffect(card, kMark).SetReset(RESET_EVENT | event).SetLabel(event).Register());
    }
    Let(board, [&] { c.first(card); });
    ResetFlags ended = RESET_NONE;
    for (Effect effect : effects) {
      // A deleted effect can still be read, so the labels of the ended ones add up to the events
      // raised. Comparing the sets catches one too many as well as one too few.
      if (effect.IsDeleted()) ended |= effect.GetLabel<ResetFlags>();
    }
    EXPECT_EQ(ended, c.second) << "case " << &c - cases;
  }
}

// A relation holds while both cards stay where they were when it was made, whatever its reset; one
// that left the field from there still counts until its next move.
TEST(Resets, ARelationEndsWhenEitherCardHasLeftItsPlace) {
  using Move = void (*)(Card);
  Move destroy = [](Card c) { Duel::Destroy(c, REASON_EFFECT); };
  Move banish = [](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); };
  Move bounce = [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); };
  Move bury = [](Card c) { Duel::SendtoGrave(c, REASON_EFFECT); };
  Move shift = [](Card c) { Duel::MoveSequence(c, 4); };
  Move set = [](Card c) { Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE); };
  Move away = [](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); };
  Move back = [](Card c) { Duel::ReturnToField(c); };
  struct Case {
    const char* name;
    bool holder_moves;  // or the card that it is related to
    Location from;
    std::vector<std::pair<Move, bool>> steps;  // each move, and whether the relation still holds
  };
  const Case cases[] = {
      {"the card leaves the field, then moves on",
       false,
       LOCATION_MZONE,
       {{destroy, true}, {banish, false}}},
      {"the card leaves the field and comes back",
       false,
       LOCATION_MZONE,
       {{away, true}, {back, false}}},
      {"the card leaves the hand", false, LOCATION_HAND, {{bury, false}}},
      {"the card changes zone and turns face-down",
       false,
       LOCATION_MZONE,
       {{shift, true}, {set, true}}},
      {"the holder leaves the field, then moves on",
       true,
       LOCATION_MZONE,
       {{bury, true}, {bounce, false}}},
      {"the holder leaves the Graveyard", true, LOCATION_GRAVE, {{bounce, false}}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    // The one that does not move waits in the Graveyard, so an end of the relation comes from the
    // row's moves.
    Card holder = board.Place(me, row.holder_moves ? row.from : LOCATION_GRAVE);
    Card card = board.Place(me, row.holder_moves ? LOCATION_GRAVE : row.from);
    Let(board, [&] { holder.CreateRelation(card, RESET_EVENT); });
    ASSERT_TRUE(holder.IsRelateToCard(card));
    for (std::size_t step = 0; step < row.steps.size(); ++step) {
      auto [move, holds] = row.steps[step];
      Let(board, [&] { move(row.holder_moves ? holder : card); });
      EXPECT_EQ(holder.IsRelateToCard(card), holds) << "after move " << step;
    }
  }
}

TEST(Resets, ACardCanEndItsEffectsOfOneCodeOrAsOnAnEvent) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect marked = SingleEffect(card, kMark).Register();
  Effect attack = SingleEffect(card, EFFECT_UPDATE_ATTACK).SetValue(100).Register();
  Effect negatable = SingleEffect(card, EFFECT_UPDATE_DEFENSE)
                         .SetValue(100)
                         .SetReset(RESET_EVENT | RESET_DISABLE)
                         .Register();
  // The second argument says what the first means: a code with RESET_CODE, an event with
  // RESET_EVENT. By event go the effects whose own reset names it, so RESET_TURN_SET ends nothing
  // here and RESET_DISABLE ends the DEF change alone. The ATK change has no reset and leaves 1000
  // + 100.
  card.ResetEffect(kMark, RESET_CODE);
  EXPECT_TRUE(marked.IsDeleted());
  EXPECT_FALSE(attack.IsDeleted() || negatable.IsDeleted());
  card.ResetEffect(RESET_TURN_SET, RESET_EVENT);
  EXPECT_FALSE(negatable.IsDeleted());
  card.ResetEffect(RESET_DISABLE, RESET_EVENT);
  EXPECT_TRUE(negatable.IsDeleted());
  EXPECT_FALSE(attack.IsDeleted());
  EXPECT_EQ(card.GetAttack(), 1100);
}

TEST(Resets, AWatcherMayAddAndResetOthersOfTheSameEvent) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  std::string ran;
  auto watch = [&](char letter) {
    return DuelWatcher(card, EVENT_TO_GRAVE).SetOperation([&ran, letter](const Call&) {
      ran += letter;
    });
  };
  Effect doomed = watch('d'), added = watch('a');
  // Registered before the others, so it runs first. On the first destruction it ends itself and
  // 'd', which is then passed over although it was listed, and adds 'a', which does not hear the
  // event under way: 'k' alone runs. On the second, 'k' runs and then 'a', which gives kka.
  DuelWatcher(card, EVENT_TO_GRAVE)
      .SetOperation([=](const Call& call) {
        call.e.Reset();
        doomed.Reset();
        added.RegisterFor(me);
      })
      .RegisterFor(me);
  doomed.RegisterFor(me);
  watch('k').RegisterFor(me);
  board.Destroy(me, card).Resolve();
  board.Destroy(me, board.Place(me, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(ran, "kka");
  EXPECT_EQ(doomed.GetHandler(), card);  // a reset effect can still be read
  EXPECT_EQ(doomed.GetCode(), EVENT_TO_GRAVE);
  EXPECT_EQ(doomed.GetOwnerPlayer(), me);
}

// More effects listen to a card's event than a snapshot holds in place, and others of the same
// code are another card's: each of the card's runs once, in the order in which they were listed.
TEST(Events, EveryWatcherOfACardRunsInTheOrderListed) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE), other = board.Place(me, LOCATION_MZONE);
  std::string ran;
  for (char letter = 'a'; letter <= 'k'; ++letter) {
    Watcher(letter == 'c' || letter == 'h' ? other : card, EVENT_CHANGE_POS)
        .SetOperation([&ran, letter](const Call&) { ran += letter; })
        .Register();
  }
  Let(board, [=] { Duel::ChangePosition(card, POS_FACEUP_DEFENSE); });
  EXPECT_EQ(ran, "abdefgijk");
}

// A watcher of what leaves the field gives each card that leaves a watcher of its own arrival in
// the Graveyard, an event that nothing was listed under as the move was made: the card's event of
// that move still reaches it.
TEST(Events, AWatcherGivenByAnEarlierEventOfTheMoveHearsTheCardsOwn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  Card ruler = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  int heard = 0;
  // With a range, a watcher hears of what happens to other cards while its own card is there.
  // Without one, as in the operation below, it hears of its own card.
  Watcher(ruler, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetOperation([&heard](const Call& call) {
        for (Card left : call.eg) {
          Watcher(left, EVENT_TO_GRAVE).SetOperation([&heard](const Call&) { ++heard; }).Register();
        }
      })
      .Register();
  board.Destroy(me, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(heard, 1);
}

TEST(Flags, AreCountedByCodeKeepLabelsAndOutlastNegation) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  // With no flag there, reading its label gives nothing and setting it reports failure.
  EXPECT_FALSE(card.GetFlagEffectLabel(kMark) || card.SetFlagEffectLabel(kMark, 1));
  Effect first = card.RegisterFlagEffect(kMark, RESET_NONE, {.label = 4});
  card.RegisterFlagEffect(kMark, RESET_NONE, {.label = 5});
  card.RegisterFlagEffect(EFFECT_CANNOT_ATTACK, RESET_NONE);
  Duel::RegisterFlagEffect(opponent, kMark, RESET_NONE, {.label = 6});
  // The card is negated before the counts are taken, since that must not end its flags.
  board.Affect(card, EFFECT_DISABLE);

  EXPECT_FALSE(card.IsHasEffect(EFFECT_CANNOT_ATTACK));  // a flag is no effect of its code
  EXPECT_TRUE(card.HasFlagEffect(kMark, 2) && !card.HasFlagEffect(kMark, 3));
  // Of several flags of one code, this writes the label of the first, so 4 becomes 9. Once that
  // flag is reset, the next one, with 5, is the one read.
  card.SetFlagEffectLabel(kMark, 9);
  EXPECT_EQ(card.GetFlagEffectLabels(kMark), (std::vector{9, 5}));
  first.Reset();
  EXPECT_EQ(card.GetFlagEffectLabel(kMark), 5);
  card.ResetFlagEffect(kMark);
  EXPECT_FALSE(card.HasFlagEffect(kMark) || Duel::HasFlagEffect(me, kMark));
  EXPECT_TRUE(card.HasFlagEffect(EFFECT_CANNOT_ATTACK));
  EXPECT_EQ(Duel::GetFlagEffectLabel(opponent, kMark), 6);
}

TEST(Immunity, ACardRefusesWhatItGivesItselfOnlyWhenUnaffectedByThatEffect) {
  for (bool by_own : {true, false}) {
    SCOPED_TRACE(by_own);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    // With by_own the value refuses every effect. Without it, it lets through those whose owner is
    // the card itself, so the 500 arrives: 1500 in place of 1000.
    board.Affect(card, EFFECT_IMMUNE_EFFECT, [by_own](Effect e, Effect te) {
      return by_own || te.GetOwner() != e.GetHandler();
    });
    Let(board, [&] {
      EXPECT_EQ(card.RegisterEffect(SingleEffect(card, EFFECT_UPDATE_ATTACK).SetValue(500)),
                !by_own);
    });
    EXPECT_EQ(card.GetAttack(), by_own ? 1000 : 1500);
  }
}

TEST(Resets, ReloadingTheFieldDropsThePlayersEffectsButNotTheCards) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  board.Affect(me, kMark);
  board.Affect(opponent, kMark);
  board.Affect(card, kMark);
  Debug::ReloadFieldBegin();
  EXPECT_TRUE(Duel::GetPlayerEffect(me, kMark).empty() &&
              Duel::GetPlayerEffect(opponent, kMark).empty());
  EXPECT_TRUE(card.IsHasEffect(kMark));
  // The player's list can be filled anew, and nothing from before comes back with it, so the count
  // is 1.
  board.Affect(me, kMark);
  EXPECT_EQ(Duel::GetPlayerEffect(me, kMark).size(), 1u);
}

// ---- Lookup

// What applies to a card comes in the order in which the effects were listed, its own and those
// that reach it from other cards alike; an effect given a code again is listed anew.
TEST(Lookup, ACardsEffectsComeInTheOrderInWhichTheyWereListed) {
  Board board;
  const Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  const Card other = board.Place(me, LOCATION_MZONE, kEffectMonster);
  const Effect first = SingleEffect(card, kMark).Register();
  // Reaches my Monster Zone, its own card included, so it appears in both cards' lists at the
  // place where it was registered.
  const Effect field = FieldEffect(other, LOCATION_MZONE, kMark)
                           .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                           .Register();
  const Effect second = SingleEffect(card, kMark).Register();
  const Effect elsewhere = SingleEffect(other, kMark).Register();
  EXPECT_EQ(card.GetCardEffect(kMark), (std::vector<Effect>{first, field, second}));
  EXPECT_EQ(other.GetCardEffect(kMark), (std::vector<Effect>{field, elsewhere}));
  // Even when given the code that it already has, the effect goes to the end of the list. That
  // leaves field at the front, which is the one that IsHasEffect gives.
  first.SetCode(kMark);
  EXPECT_EQ(card.GetCardEffect(kMark), (std::vector<Effect>{field, second, first}));
  EXPECT_EQ(card.IsHasEffect(kMark), field);
}

// ---- Chance

TEST(Chance, CoinsAndDiceFollowTheSeedAndAreAnnounced) {
  struct Throws {
    std::vector<int> coins, dice;
    std::vector<std::pair<Player, int>> events;
  };
  auto throws = [](std::uint64_t seed) {
    Board board({.seed = seed});
    Throws seen;
    Card card = board.Place(me, LOCATION_MZONE);
    for (EventCode event : {EVENT_TOSS_COIN, EVENT_TOSS_DICE}) {
      DuelWatcher(card, event)
          .SetOperation([&seen](const Call& call) {
            seen.events.push_back({call.ep, call.ev});
          })
          .RegisterFor(me);
    }
    board
        .Do(opponent,
            [&](const Call&) {
              seen.coins = Duel::TossCoin(opponent, 12);
              seen.dice = Duel::TossDice(me, 8, 4);
            })
        .Resolve();
    return seen;
  };
  Throws first = throws(7), again = throws(7), other = throws(8);
  EXPECT_EQ(first.coins, again.coins);
  EXPECT_EQ(first.dice, again.dice);
  EXPECT_TRUE(first.coins != other.coins || first.dice != other.dice);
  // The event's value for coins is their number. For dice it packs a number for each player: 8 | 4
  // << 16 is 262152, with 8 in the low sixteen bits and 4 above them, and the 12 results come back
  // in one list.
  EXPECT_EQ(first.events, (std::vector<std::pair<Player, int>>{{opponent, 12}, {me, 8 | 4 << 16}}));
  ASSERT_EQ(first.dice.size(), 12u);
  EXPECT_TRUE(
      std::ranges::all_of(first.coins, [](int c) { return c == COIN_HEADS || c == COIN_TAILS; }));
  EXPECT_TRUE(std::ranges::all_of(first.dice, [](int d) { return d >= 1 && d <= 6; }));
  // Twelve alike come up in 2 of 4096 series of fair coins. The seed is fixed, so the outcome does
  // not change from run to run.
  int heads = Duel::CountHeads(first.coins);
  EXPECT_TRUE(heads > 0 && heads < 12) << "twelve tosses alike";
}

// ---- Modules. Their passcodes are any that the database has a row for.

constexpr Passcode kModel = 10204849, kAlias = 15717011, kLoader = 22959079, kBroken = 24094653;
constexpr Passcode kNoScript = 29301450;

// Kept in the duel's own state, so the counters start from zero with a new board, and the module
// functions and the test reach the same ones. loads counts how often the model's module is made,
// initialised the cards set up by it.
struct Calls {
  int loads = 0;
  int initialised = 0;
  int set_up = 0;
};

Module LoadModel() {
  ++Duel::State<Calls>().loads;
  auto initial_effect = [](Card c) {
    ++Duel::State<Calls>().initialised;
    // However many cards run this, the function under the key kModel runs once in a duel.
    aux::GlobalCheck(kModel, [] { ++Duel::State<Calls>().set_up; });
    SingleEffect(c, kMark).Register();
  };
  return {.id = kModel, .initial_effect = initial_effect, .listed_names = {kMark}};
}

// Has no functions of its own: through alias_of, a card of this passcode is set up by the model's
// initial_effect and lists the model's names.
Module LoadAlias() { return {.id = kAlias, .alias_of = kModel}; }

// Loads the model's script but does not take after it: a card of this passcode gets no effects.
// The 0 given as xyz_number is a value and not an absence, which a later test tells apart.
Module LoadLoader() {
  Duel::LoadCardScript(kModel);
  return {.id = kLoader, .xyz_number = 0};
}

// The first effect is registered before the second one fails, whose value takes a Player where an
// ATK change hands over an effect and a card. kBrokenLine counts back four lines to that SetValue
// call, so nothing may be put between the two.
Module LoadBroken() {
  auto initial_effect = [](Card c) {
    SingleEffect(c, kMark).Register();
    SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue([](Player) { return 1; }).Register();
  };
  return {.id = kBroken, .initial_effect = initial_effect};
}
constexpr int kBrokenLine = __LINE__ - 4;

constexpr ScriptEntry kScripts[] = {
    {kModel, LoadModel}, {kAlias, LoadAlias}, {kLoader, LoadLoader}, {kBroken, LoadBroken}};

TEST(Modules, LoadOncePerDuelOnFirstNeedAndSetUpEachCard) {
  for (Passcode first : {kModel, kAlias, kLoader}) {
    Board board({.scripts = kScripts});
    const Calls& calls = Duel::State<Calls>();
    EXPECT_EQ(calls.loads, 0);
    EXPECT_EQ(Duel::GetMetatable(first)->id, first);
    // Whichever passcode is needed first, the model is loaded once: for itself, for the alias that
    // names it, or by the loader's script. That alone sets up no card.
    EXPECT_EQ(calls.loads, 1);
    EXPECT_EQ(calls.initialised, 0);
    for (Passcode code : {kModel, kModel, kAlias}) {
      Card card = board.Place(me, LOCATION_HAND, code);
      EXPECT_EQ(card.GetEffectCount(kMark), 1);
      EXPECT_TRUE(card.ListsCode(kMark) && card.IsOriginalCode(code));
    }
    // Three cards, so initial_effect ran three times, while the module was made once and the
    // global check ran once.
    EXPECT_EQ(std::tuple(calls.loads, calls.initialised, calls.set_up), std::tuple(1, 3, 1));
  }
}

// Copies one after another, another passcode, and the first again: each card is made as its own
// passcode says, and copies share their module.
TEST(Modules, EachCardIsMadeAsItsOwnPasscodeSays) {
  Board board({.scripts = kScripts});
  std::vector<Card> made;
  // The passcode repeats, changes and comes back, so a card that took over the module of the one
  // before it would show. The loader's card has no initial_effect, which leaves four set up out of
  // five.
  for (Passcode code : {kModel, kModel, kAlias, kModel, kLoader}) {
    Card card = made.emplace_back(board.Place(me, LOCATION_HAND, code));
    EXPECT_EQ(card.GetEffectCount(kMark), code == kLoader ? 0 : 1);
    EXPECT_TRUE(card.IsOriginalCode(code));
    EXPECT_EQ(&card.GetMetatable(), Duel::GetMetatable(code));
  }
  EXPECT_EQ(&made[0].GetMetatable(), &made[3].GetMetatable());
  EXPECT_NE(&made[0].GetMetatable(), &made[2].GetMetatable());
  EXPECT_EQ(Duel::State<Calls>().initialised, 4);
}

// Two scripts that each load the other as they load.
constexpr Passcode kFirstOfPair = 19153590, kSecondOfPair = 46384672;

struct PairLoads {
  int first = 0;
  int second = 0;
};

Module LoadFirstOfPair() {
  ++Duel::State<PairLoads>().first;
  // The second script asks for this one while it is still loading. That call has to return without
  // starting the script again, or the two would call each other without end.
  Duel::LoadCardScript(kSecondOfPair);
  return {.id = kFirstOfPair, .listed_names = {kSecondOfPair}};
}

Module LoadSecondOfPair() {
  ++Duel::State<PairLoads>().second;
  Duel::LoadCardScript(kFirstOfPair);
  return {.id = kSecondOfPair, .listed_names = {kFirstOfPair}};
}

constexpr ScriptEntry kPair[] = {{kFirstOfPair, LoadFirstOfPair},
                                 {kSecondOfPair, LoadSecondOfPair}};

TEST(Modules, ScriptsThatLoadEachOtherAreEachLoadedOnceAsTheirOwn) {
  for (Passcode first : {kFirstOfPair, kSecondOfPair}) {
    Board board({.scripts = kPair});
    Card card = board.Place(me, LOCATION_HAND, first);
    EXPECT_EQ(&card.GetMetatable(), Duel::GetMetatable(first));
    for (auto [code, other] :
         {std::pair(kFirstOfPair, kSecondOfPair), std::pair(kSecondOfPair, kFirstOfPair)}) {
      // Each module must have come out under its own passcode with its own list, whichever of the
      // two was being loaded when the other finished.
      const Module* module = Duel::GetMetatable(code);
      ASSERT_NE(module, nullptr);
      EXPECT_EQ(module->id, code);
      EXPECT_EQ(module->listed_names, std::vector<Passcode>{other});
    }
    const PairLoads& loads = Duel::State<PairLoads>();
    EXPECT_EQ(std::pair(loads.first, loads.second), std::pair(1, 1)) << first;
    EXPECT_TRUE(board.Place(me, LOCATION_HAND, kSecondOfPair).ListsCode(kFirstOfPair));
  }
}

// A script that loads another as it loads, and the first time finds no memory for its own module.
constexpr Passcode kStarvedOnce = 30068809;

Module LoadStarvedOnce() {
  Duel::LoadCardScript(kModel);
  // The count goes up before the throw, so the first call fails after the model has been loaded
  // and the next one succeeds. PairLoads serves here as a plain counter.
  if (Duel::State<PairLoads>().first++ == 0) throw std::bad_alloc();
  return {.id = kStarvedOnce, .listed_names = {kModel}};
}

// A module that fails to load is not the duel's: the next need loads it anew, and the module that
// it loaded stays loaded.
TEST(Modules, OneThatFailsToLoadIsLoadedAnewOnTheNextNeed) {
  constexpr ScriptEntry kStarving[] = {{kModel, LoadModel}, {kStarvedOnce, LoadStarvedOnce}};
  Board board({.scripts = kStarving});
  EXPECT_THROW(Duel::LoadCardScript(kStarvedOnce), std::bad_alloc);
  const Module* module = Duel::GetMetatable(kStarvedOnce);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->id, kStarvedOnce);
  EXPECT_EQ(module->listed_names, std::vector<Passcode>{kModel});
  EXPECT_EQ(Duel::GetMetatable(kModel)->id, kModel);
  // Two tries at this script, yet one load of the model: what the failed try had loaded was kept
  // and found again.
  EXPECT_EQ(std::pair(Duel::State<PairLoads>().first, Duel::State<Calls>().loads), std::pair(2, 1));
  EXPECT_EQ(&board.Place(me, LOCATION_HAND, kStarvedOnce).GetMetatable(), module);
}

TEST(Modules, WhatIsAbsentIsNoError) {
  Board board({.scripts = kScripts});
  Duel::LoadCardScript(kNoScript);
  // Asked by passcode the answer is null, while a card without a script still has a module to
  // refer to, one that lists nothing.
  EXPECT_EQ(Duel::GetMetatable(kNoScript), nullptr);
  for (Passcode code : {kNoScript, kLoader}) {
    Card card = board.Place(me, LOCATION_GRAVE, code);
    EXPECT_FALSE(card.ListsCode(kMark) || card.ListsCodeAsMaterial(kMark));
    EXPECT_EQ(card.GetMetatable().xyz_number.has_value(), code == kLoader);
  }
}

// ---- Faults

void ExpectOneFault(Board& board, Card card, std::string_view words, int line = 0) {
  std::vector<std::string> faults = board.TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  std::string place = "effects_test.cpp:" + (line ? std::to_string(line) + ")" : "");
  EXPECT_TRUE(faults[0].starts_with("c" + std::to_string(card.GetOriginalCode()) + ", ") &&
              faults[0].find(words) != std::string::npos &&
              faults[0].find(place) != std::string::npos)
      << faults[0];
}

// Looks for what a fault could leave behind: an open chain, a reason effect still set, or a game
// that takes no further play. It makes a Normal Summon of mine, so the calling test must not have
// used it up.
void ExpectTheDuelGoesOn(Board& board) {
  EXPECT_EQ(Duel::GetCurrentChain(), 0);
  EXPECT_FALSE(Duel::GetReasonEffect());
  Card monster = board.Place(me, LOCATION_HAND);
  board.Summon(monster).Resolve();
  board.Destroy(me, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// Asking an empty Card whether it is face-up is a fault. Since it takes an Effect and gives a
// bool, the function fits as a condition, a target, an operation or a value.
bool UsesAnEmptyCard(Effect) { return Card().IsFaceup(); }

TEST(Faults, AWrongShapeEndsTheSetUpOfItsCardOnly) {
  Board board({.scripts = kScripts});
  Card card = board.Place(me, LOCATION_HAND, kBroken);
  ExpectOneFault(board, card, "initial_effect: this effect's value", kBrokenLine);
  // What was registered before the fault stays on the card; the effect that failed does not get
  // there.
  EXPECT_TRUE(card.IsHasEffect(kMark) && !card.IsHasEffect(EFFECT_UPDATE_ATTACK));
  ExpectTheDuelGoesOn(board);
}

TEST(Faults, SetPropertyMayNotDropTheFlagsOfAnAction) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect effect =
      Ignition(card, LOCATION_MZONE).Does(action::DestroyTarget(Theirs(LOCATION_MZONE)));
  // The action brought EFFECT_FLAG_CARD_TARGET with it, and SetProperty replaces the flags, so
  // leaving that one out is an error that changes nothing. Dropping it takes RemoveProperty, after
  // which SetProperty may clear the rest.
  EXPECT_THROW(effect.SetProperty(EFFECT_FLAG_DELAY), ScriptError);
  EXPECT_TRUE(effect.IsHasProperty(EFFECT_FLAG_CARD_TARGET));
  effect.SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY);
  effect.RemoveProperty(EFFECT_FLAG_CARD_TARGET);
  EXPECT_FALSE(effect.IsHasProperty(EFFECT_FLAG_CARD_TARGET));
  effect.SetProperty(EFFECT_FLAG_NONE);
  EXPECT_FALSE(effect.IsHasProperty(EFFECT_FLAG_DELAY));
}

TEST(Faults, AWrongShapeInAGrantedEffectIsReportedOnce) {
  Board board;
  Card giver = board.Place(me, LOCATION_HAND, kEffectMonster);
  // Not registered itself: it is the pattern that the field effect below gives to my monsters. Its
  // value takes a wrong parameter.
  Effect model = SingleEffect(giver, EFFECT_UPDATE_ATTACK).SetValue([](Player) { return 1; });
  Effect::CreateEffect(giver)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_MZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetLabelObject(model)
      .Register();
  SummonProcedure(giver, LOCATION_HAND).Register();
  board.SpecialSummon(giver).Resolve();
  // Comes before the faults are taken, because it brings another monster under the grant, and a
  // second report would then show.
  ExpectTheDuelGoesOn(board);
  ExpectOneFault(board, giver, "this effect's value");
}

TEST(Faults, AQuestionMayKeepNotesButNotAct) {
  const std::function<void(Card)> actions[] = {
      [](Card c) { Duel::Destroy(c, REASON_EFFECT); },
      [](Card c) { Duel::ChangePosition(c, POS_FACEUP_DEFENSE); },
      [](Card) { Duel::Draw(me, 1, REASON_EFFECT); },
      [](Card) { Duel::PayLPCost(me, 100); },
      [](Card) { Duel::Damage(me, 100, REASON_EFFECT); },
      [](Card) { Duel::SelectYesNo(me, STRING_NONE); },
      [](Card c) { Group(c).Select(me); },
  };
  for (auto set : {&Effect::SetCondition, &Effect::SetCost, &Effect::SetTarget}) {
    for (const auto& action : actions) {
      Board board;
      Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
      Effect effect = Ignition(card, LOCATION_MZONE).Register();
      (effect.*set)([=](const Call& call) {
        call.e.SetLabel(1);
        card.RegisterFlagEffect(kMark, RESET_NONE).Reset();
        action(card);
        return true;
      });
      // A question that ends in a fault counts as a no.
      EXPECT_FALSE(board.CanActivate(card));
      ExpectOneFault(board, card, "in a probe");
      EXPECT_EQ(effect.GetLabel(), 1);
      EXPECT_TRUE(card.IsOnField() && card.IsAttackPos());
      EXPECT_EQ(Duel::GetLP(me), 8000);
      // Without this, the plays that follow could ask about the effect again and bring further
      // faults.
      effect.Reset();
      ExpectTheDuelGoesOn(board);
    }
  }
}

// Whether a script asks it or the engine runs it as it would a step of an effect.
TEST(Faults, AProbeThatAnOperationRunsMayNotActEither) {
  // Dealing the damage would leave 7500, so 8000 at the end shows that the fault came before it.
  Callback target = [](const Call&) { return Duel::Damage(me, 500, REASON_EFFECT) > 0; };
  const std::function<void(const Call&)> askers[] = {
      [&](const Call& call) { target(call.AsProbe()); },
      [&](const Call& call) {
        const Call probing = call.AsProbe();
        const Argument probe = probing;
        // The purpose is Perform, as for a step that may act, but the call handed over is a probe,
        // and that decides.
        engine::Invoke(engine::Purpose::Perform, {call.e, call.tp}, target, {&probe, 1});
      },
  };
  for (const auto& ask : askers) {
    Board board;
    board.Do(me, ask).Resolve();
    EXPECT_EQ(board.TakeFaults().size(), 1u);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Faults, ASummonThatWasBegunIsCompleted) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card monster = board.Place(me, LOCATION_GRAVE, kEffectMonster);
  ForcedTrigger(monster, EVENT_SPSUMMON_SUCCESS)
      .SetOperation([](const Call&) { Duel::Recover(me, 500, REASON_EFFECT); })
      .Register();
  // The fault comes between the step and its completion, so the last line is not reached and the
  // engine has to finish the summon. That it did shows in the trigger on the summon, which brings
  // 8000 to 8500.
  auto operation = [=](const Call& call) {
    Duel::SpecialSummonStep(monster, me);
    UsesAnEmptyCard(call.e);
    Duel::SpecialSummonComplete();
  };
  // The fault names the place where the operation was given, so the line taken below must directly
  // follow this statement.
  Activation(spell).SetDescription(aux::Stringid(kMark, 2)).SetOperation(operation).Register();
  const int line = __LINE__ - 1;
  board.Activate(spell).Resolve();
  ExpectOneFault(board, spell, "an empty Card", line);
  EXPECT_TRUE(monster.IsStatus(STATUS_EFFECT_ENABLED) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8500);
  ExpectTheDuelGoesOn(board);
}

TEST(Faults, ATrapIsNoMonsterUnlessItsSummonGotItThere) {
  for (bool arrives : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                            {.position = POS_FACEDOWN});
    auto operation = [=](const Call& call) {
      // The attributes are given before the summon, so a fault after them could leave a monster
      // among the Traps. If the summon was begun the card stays a monster; if not, it is a plain
      // Trap again.
      trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP, {.level = 4});
      if (arrives) Duel::SpecialSummonStep(trap, me, {.ignore_conditions = true});
      UsesAnEmptyCard(call.e);
    };
    Activation(trap).SetOperation(operation).Register();
    board.Activate(trap).Resolve();
    ExpectOneFault(board, trap, "an empty Card");
    EXPECT_EQ(trap.IsMonster(), arrives);
    // Turned face-down, it stops being a monster and returns to the Spell & Trap Zone, so both
    // cases end alike.
    if (arrives) Let(board, [=] { Duel::ChangePosition(trap, POS_FACEDOWN_DEFENSE); });
    EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && !trap.IsMonster());
  }
}

TEST(Faults, AMoveGoesOnWithoutTheEffectThatFailed) {
  // Each of these fails at another point of one destruction: its replacement, its event, the
  // sending, the choice of where the card goes, the moment before it leaves, and the trigger on
  // arrival.
  Effect (*const makers[])(Card) = {
      [](Card c) { return Watcher(c, EFFECT_DESTROY_REPLACE).SetTarget(UsesAnEmptyCard); },
      [](Card c) { return Watcher(c, EVENT_DESTROY).SetOperation(UsesAnEmptyCard); },
      [](Card c) { return Watcher(c, EFFECT_SEND_REPLACE).SetTarget(UsesAnEmptyCard); },
      [](Card c) { return SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT).SetValue(UsesAnEmptyCard); },
      [](Card c) { return Watcher(c, EVENT_LEAVE_FIELD_P).SetOperation(UsesAnEmptyCard); },
      [](Card c) { return ForcedTrigger(c, EVENT_TO_GRAVE).SetCondition(UsesAnEmptyCard); },
  };
  for (const auto& make : makers) {
    SCOPED_TRACE(&make - makers);
    Board board;
    Group cards = board.Fill(me, LOCATION_MZONE, 2, kEffectMonster);
    make(cards[0]).Register();
    int destroyed = 0;
    Let(board, [&] { destroyed = Duel::Destroy(cards, REASON_EFFECT); });
    ExpectOneFault(board, cards[0], "an empty Card");
    // Both cards are counted and gone, the one with the failing effect too: a replacement that
    // fails replaces nothing. The status that marks a card for destruction must not be left on
    // either.
    EXPECT_EQ(destroyed, 2);
    for (Card card : cards) {
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && !card.IsStatus(STATUS_DESTROY_CONFIRMED));
    }
    ExpectTheDuelGoesOn(board);
  }
}

TEST(Faults, AMoveToNobodyLeavesTheCardWhereItIs) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE);
  Let(board, [=] { Duel::SpecialSummon(monster, PLAYER_NONE); });
  EXPECT_EQ(board.TakeFaults().size(), 1u);
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

// ---- Callbacks

int AHundred(Effect, Card) { return 100; }

struct Adding {
  int amount;
  int operator()(Effect, Card) const { return amount; }
};

// One line makes a function for each R, so two callbacks can share their place in the source and
// differ in what they return.
template <class R>
Callback MadeOnOneLine() {
  return [](Effect) { return R{1}; };
}

TEST(Callbacks, EveryKindOfFunctionIsAskedAndCountedAsOne) {
  const std::vector<int> held(1000, 1);
  auto sum = [held](Effect, Card) { return std::accumulate(held.begin(), held.end(), 0); };
  // A function may take fewer parameters than the call hands over, as the one that answers 400
  // does with the Effect alone. One of any shape gets them as a span, whose size of 2 makes true,
  // read as 1.
  const struct {
    Callback value;
    int answer;
  } kinds[] = {
      {AHundred, 100},
      {[](Effect, Card) { return 200; }, 200},
      {sum, 1000},
      {std::function<int(Effect, Card)>(AHundred), 100},
      {std::function<int(Effect, Card)>(sum), 1000},
      {Adding{300}, 300},
      {[](Effect) { return 400; }, 400},
      {Callback::OfAnyShape([](std::span<const Argument> in) { return in.size() == 2; }), 1},
  };
  for (const auto& [value, answer] : kinds) {
    SCOPED_TRACE(answer);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    Effect change = SingleEffect(card, EFFECT_UPDATE_ATTACK).SetValue(value).Register();
    EXPECT_TRUE(change.IsHasProperty(EFFECT_FLAG_FUNC_VALUE));
    // Reading the ATK once must run the value once, whatever kind of function it is.
    const std::uint64_t before = Duel::GetCallbacksRun().count;
    EXPECT_EQ(card.GetAttack(), 1000 + answer);
    EXPECT_EQ(Duel::GetCallbacksRun().count, before + 1);
    // A copy outlives the callback that it was copied from.
    Callback copy = value;
    change.SetValue(0);
    EXPECT_EQ(copy(change, card).Int(), answer);
  }
}

int DrawsACard(Effect, Card) {
  Duel::Draw(me, 1, REASON_EFFECT);
  return 100;
}

TEST(Callbacks, AFaultNamesTheCardTheEffectAndWhereTheFunctionWasGiven) {
  const std::vector<int> held(10, 1);
  // __LINE__ has to stand on the same line as its function, since the fault names the place where
  // the callback was made. For the plain function that is its row here and not the line of its
  // body.
  const struct {
    Callback value;
    int line;
  } kinds[] = {
      {DrawsACard, __LINE__},
      {[held](Effect e, Card c) { return DrawsACard(e, c) + held[0]; }, __LINE__},
  };
  for (const auto& [value, line] : kinds) {
    Board board;
    board.Fill(me, LOCATION_DECK, 2);
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    SingleEffect(card, EFFECT_UPDATE_ATTACK).SetValue(value).Register();
    // The value that failed adds nothing, so the ATK is 1000 and not 1100.
    EXPECT_EQ(card.GetAttack(), 1000);
    ExpectOneFault(board, card, "in a probe, a condition or a value", line);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), 0);
    ExpectTheDuelGoesOn(board);
  }
}

TEST(Callbacks, AFunctionThatReplacesItselfWhileItRunsLivesUntilItReturns) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect effect = Ignition(card, LOCATION_MZONE).Register();
  auto held = std::make_shared<int>(1);
  const std::weak_ptr<int> watched = held;
  bool lived = false;
  effect.SetCondition([held, &watched, &lived](Effect e) {
    // Replaces the very function that is running. What it captured must live on until it returns,
    // so the check comes after the replacement.
    e.SetCondition([](Effect) { return false; });
    lived = !watched.expired();
    return true;
  });
  // From here the condition's own capture is the one reference left, so watched follows the life
  // of the function.
  held.reset();
  // The old function still answers this question with true; the next one is answered by its
  // replacement with false.
  EXPECT_TRUE(board.CanActivate(card));
  EXPECT_TRUE(lived);
  EXPECT_TRUE(watched.expired());
  EXPECT_FALSE(board.CanActivate(card));
}

// A script may narrow or fill the cards of its event in place: no other call sees it.
TEST(Callbacks, EachCallHasAnEventGroupOfItsOwnEvenWhenItIsEmpty) {
  Board board;
  std::vector<int> seen;
  for (int i = 0; i < 2; ++i) {
    Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
    Ignition(card, LOCATION_MZONE)
        .SetCondition([&seen](const Call& call) {
          // The size is noted before the card is added. If the calls shared a group, a later one
          // would see 1.
          seen.push_back(call.eg.size());
          call.eg.AddCard(call.Handler());
          return false;
        })
        .Register();
  }
  EXPECT_FALSE(board.CanActivate(Duel::GetFieldCard(me, LOCATION_MZONE, 0)));
  EXPECT_EQ(seen, std::vector<int>(seen.size(), 0));
  EXPECT_GE(seen.size(), 2u);
}

TEST(Callbacks, AreAlikeOnlyWhenMadeOnOneLineForOneShape) {
  EXPECT_TRUE(MadeOnOneLine<bool>().IsLike(MadeOnOneLine<bool>()));
  EXPECT_FALSE(MadeOnOneLine<bool>().IsLike(MadeOnOneLine<int>()));
  Callback plain = AHundred;
  Callback again = AHundred;
  EXPECT_TRUE(plain.IsLike(Callback(plain)));
  // The same function taken up on two lines makes two callbacks that are not alike, while a copy
  // keeps its origin. Numbers are compared by value.
  EXPECT_FALSE(plain.IsLike(again));
  EXPECT_FALSE(plain.IsLike(Callback(100)));
  EXPECT_TRUE(Callback(100).IsLike(Callback(100)) && Callback().IsLike(Callback()));
}

// The offers pass over the effects of cards in a Deck, but not one that reaches out of it, nor one
// whose card has left it since they were last made.
TEST(Offers, SkipTheDecksOnlyWhileTheEffectStaysThere) {
  Board board;
  const Card card = board.Place(me, LOCATION_DECK, Plain{});
  int used = 0;
  const Effect ignition =
      Ignition(card, LOCATION_HAND).SetOperation([&used](const Call&) { ++used; }).Register();
  // The offers are made once with the card passed over before its range or place changes, so an
  // answer kept too long would show in the questions that follow.
  EXPECT_FALSE(board.CanActivate(card));
  ignition.SetRange(LOCATION_HAND | LOCATION_DECK);
  EXPECT_TRUE(board.CanActivate(card));
  ignition.SetRange(LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(card));
  board.Do(me, [card](const Call&) { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  ASSERT_TRUE(card.IsLocation(LOCATION_HAND));
  board.Activate(card).Resolve();
  EXPECT_EQ(used, 1);
}

// So do they the quick and ignition effects of cards in the Extra Deck that work only elsewhere,
// but not one whose range takes the Extra Deck in, nor one whose card has left it since they were
// last asked about, as in the window that answered the move's activation.
TEST(Offers, SkipTheExtraDeckOnlyWhileTheEffectStaysThere) {
  Board board;
  const Card card = board.Place(me, LOCATION_EXTRA, Plain{.type = TYPE_MONSTER | TYPE_FUSION});
  int used = 0;
  const Effect ignition =
      Ignition(card, LOCATION_MZONE).SetOperation([&used](const Call&) { ++used; }).Register();
  const Effect quick = Quick(card, LOCATION_REMOVED).Register();
  EXPECT_FALSE(board.CanActivate(card, ignition));
  EXPECT_FALSE(board.CanActivate(card, quick));
  ignition.SetRange(LOCATION_MZONE | LOCATION_EXTRA);
  EXPECT_TRUE(board.CanActivate(card, ignition));
  ignition.SetRange(LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card, ignition));
  Let(board, [card] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); });
  ASSERT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.CanActivate(card, quick));
  board.SummonByEffect(card).Resolve();
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
  board.Activate(card, ignition).Resolve();
  EXPECT_EQ(used, 1);
}

// Nor do they ask about the activations of cards in a Graveyard or banished, but a card that has
// left either since they were last made is offered again, as one that has just gone there is not.
TEST(Offers, SkipTheActivationsOfDiscardsOnlyWhileTheCardStaysThere) {
  const std::pair<Location, Location> moves[] = {
      {LOCATION_GRAVE, LOCATION_HAND},
      {LOCATION_REMOVED, LOCATION_HAND},
      {LOCATION_HAND, LOCATION_GRAVE},
  };
  for (auto [from, to] : moves) {
    Board board;
    const Card spell = board.Place(me, from, Plain{.type = TYPE_SPELL});
    Activation(spell).Register();
    const Card trap = board.PlaceQuick(me, TYPE_TRAP, {.operation = [spell, to](const Call&) {
                                         if (to == LOCATION_HAND) {
                                           Duel::SendtoHand(spell, REASON_EFFECT);
                                         } else {
                                           Duel::SendtoGrave(spell, REASON_EFFECT);
                                         }
                                       }});
    EXPECT_EQ(board.CanActivate(spell), from == LOCATION_HAND);
    board.Activate(trap).Resolve();
    ASSERT_TRUE(spell.IsLocation(to));
    EXPECT_EQ(board.CanActivate(spell), to == LOCATION_HAND) << from;
  }
}

// The effects that may be activated now, in the order in which the engine offers them; commands of
// other kinds are left out.
std::vector<Effect> ActivationsOffered() {
  std::vector<Effect> offered;
  for (const engine::Option& option : engine::LegalCommands()) {
    if (option.command == engine::Command::Activate) offered.push_back(option.effect);
  }
  return offered;
}

// What the offers pass over is kept as cards come into reach and go out of it, in the order in
// which the effects were registered, whichever came within reach first. Those of each code are
// offered together: the activations, then the ignition effects.
TEST(Offers, KeepTheOrderOfRegistrationAsCardsComeIntoReachAndGo) {
  Board board;
  const auto spell = [&board](Location location) {
    const Card card = board.Place(me, location, Plain{.type = TYPE_SPELL});
    return Activation(card).Register();
  };
  const auto ignition = [&board] {
    return Ignition(board.Place(me, LOCATION_DECK, kEffectMonster), LOCATION_DECK);
  };
  const Effect from_deck = spell(LOCATION_DECK);
  const Effect in_hand = spell(LOCATION_HAND);
  const Effect from_grave = spell(LOCATION_GRAVE);
  // Made here but registered further down, so that its place in the order comes from the
  // registration and not from when it was made.
  const Effect first = ignition();
  EXPECT_EQ(ActivationsOffered(), std::vector{in_hand});
  Let(board, [=] {
    // Names the Graveyard's card first; the offer still puts the Deck's card first, because its
    // effect was registered first.
    const Group cards = Group::FromCards({from_grave.GetHandler(), from_deck.GetHandler()});
    Duel::SendtoHand(cards, REASON_EFFECT);
  });
  EXPECT_EQ(ActivationsOffered(), (std::vector{from_deck, in_hand, from_grave}));
  first.Register();
  const Effect second = ignition().Register();
  const Effect later = spell(LOCATION_HAND);
  Let(board, [=] { Duel::SendtoDeck(from_deck.GetHandler(), SEQ_DECKTOP, REASON_EFFECT); });
  // later was registered after first and second but is an activation, so it comes before both
  // ignition effects.
  EXPECT_EQ(ActivationsOffered(), (std::vector{in_hand, from_grave, later, first, second}));
  first.SetRange(LOCATION_HAND);
  EXPECT_EQ(ActivationsOffered(), (std::vector{in_hand, from_grave, later, second}));
  // Back in range, it takes its old place before second instead of going to the end.
  first.SetRange(LOCATION_DECK);
  from_grave.Reset();
  EXPECT_EQ(ActivationsOffered(), (std::vector{in_hand, later, first, second}));
}

}  // namespace
