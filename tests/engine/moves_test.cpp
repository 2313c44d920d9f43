#include "board.h"

namespace {

constexpr CardType kContinuousSpell = TYPE_SPELL | TYPE_CONTINUOUS;

// Runs `action` as the effect of one of my Spells.
void Apply(Board& board, std::function<void()> action) {
  board.Do(me, [=](const Call&) { action(); }).Resolve();
}

void Watch(Card owner, EventCode event, std::function<void(const Call&)> look) {
  DuelWatcher(owner, event).SetOperation(look).RegisterFor(me);
}

Card EquipTo(Board& board, Card monster) {
  Card equip = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  SingleEffect(equip, EFFECT_EQUIP_LIMIT).SetValue(1).Register();
  Apply(board, [=] { Duel::Equip(me, equip, monster); });
  return equip;
}

TEST(Moves, WhereACardEndsUp) {
  auto destroy = [](Card c) { return Duel::Destroy(c, REASON_EFFECT); };
  auto bounce = [](Card c) { return Duel::SendtoHand(c, REASON_EFFECT); };
  auto spin = [](Card c) { return Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT); };
  struct Case {
    const char* name;
    CardType type;
    Location from;
    int (*move)(Card);
    Location to;
    EffectCode code = EFFECT_NONE;
    Location value = LOCATION_NONE;
  };
  const Case cases[] = {
      {"token", TYPES_TOKEN, LOCATION_MZONE, bounce, LOCATION_NONE},
      {"Fusion to the hand", TYPE_FUSION, LOCATION_GRAVE, bounce, LOCATION_EXTRA},
      {"Pendulum from the field", TYPE_PENDULUM, LOCATION_MZONE, destroy, LOCATION_EXTRA},
      {"Pendulum from the hand", TYPE_PENDULUM, LOCATION_HAND, destroy, LOCATION_GRAVE},
      {"redirected Pendulum", TYPE_PENDULUM, LOCATION_MZONE, destroy, LOCATION_REMOVED,
       EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED},
      {"leaving the field", TYPE_NONE, LOCATION_MZONE, bounce, LOCATION_REMOVED,
       EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED},
      {"not from the field", TYPE_NONE, LOCATION_GRAVE, bounce, LOCATION_HAND,
       EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED},
      {"hand for Deck", TYPE_NONE, LOCATION_GRAVE, spin, LOCATION_HAND, EFFECT_TO_DECK_REDIRECT,
       LOCATION_HAND},
      {"Synchro redirected to the Deck", TYPE_SYNCHRO, LOCATION_MZONE, destroy, LOCATION_EXTRA,
       EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_DECKBOT},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    Card card = board.Place(me, row.from, {.type = row.type}, {.owner = me});
    if (row.code) board.Affect(card, row.code, row.value);
    Apply(board, [&] { EXPECT_EQ(row.move(card), 1); });
    EXPECT_EQ(card.GetLocation(), row.to);
  }
}

TEST(Moves, ProtectionsStopOnlyTheirOwnKindOfMove) {
  const std::function<int(Card)> moves[] = {
      [](Card c) { return Duel::Destroy(c, REASON_EFFECT); },
      [](Card c) { return Duel::Release(c, REASON_EFFECT); },
      [](Card c) { return Duel::Release(c, REASON_COST); },
      [](Card c) { return Duel::Remove(c, POS_FACEUP, REASON_EFFECT); },
      [](Card c) { return Duel::SendtoHand(c, REASON_EFFECT); },
      [](Card c) { return Duel::SendtoGrave(c, REASON_RULE); },
  };
  struct Case {
    EffectCode code;
    bool on_player;
    std::string moved;  // by each of the moves above
  };
  const Case cases[] = {
      {EFFECT_IMMUNE_EFFECT, false, "001001"},
      {EFFECT_INDESTRUCTABLE_EFFECT, false, "011111"},
      {EFFECT_UNRELEASABLE_EFFECT, false, "101111"},
      {EFFECT_UNRELEASABLE_NONSUM, false, "100111"},
      {EFFECT_CANNOT_TO_HAND, false, "111101"},
      {EFFECT_CANNOT_RELEASE, true, "100111"},
      {EFFECT_CANNOT_REMOVE, true, "111011"},
      {EFFECT_CANNOT_TO_GRAVE, false, "000111"},
  };
  for (const Case& row : cases) {
    std::string moved;
    for (const auto& move : moves) {
      Board board;
      Card card = board.Place(me, LOCATION_MZONE);
      row.on_player ? board.Affect(me, row.code, 1) : board.Affect(card, row.code, 1);
      Apply(board, [&] { moved += std::to_string(move(card)); });
    }
    EXPECT_EQ(moved, row.moved) << "code " << row.code;
  }
}

TEST(Moves, ACostMustReachThePlaceThatItNames) {
  Board board;
  Card token = board.Place(me, LOCATION_MZONE, {.type = TYPES_TOKEN});
  Card pendulum = board.Place(me, LOCATION_MZONE, {.type = TYPE_PENDULUM});
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card held = board.Place(me, LOCATION_HAND);
  board.Affect(held, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  for (Card card : {token, pendulum, held}) {
    EXPECT_TRUE(card.IsAbleToGrave());
    EXPECT_FALSE(card.IsAbleToGraveAsCost());
  }
  EXPECT_TRUE(held.IsDiscardable());
  EXPECT_FALSE(fusion.IsAbleToHandAsCost() || fusion.IsAbleToDeckAsCost());
  EXPECT_TRUE(fusion.IsAbleToExtraAsCost());
  EXPECT_TRUE(token.IsAbleToRemoveAsCost());
  EXPECT_FALSE(token.IsAbleToRemoveAsCost(POS_FACEDOWN));
}

TEST(Moves, WhatCanBeReadAtEachStepOfLeaving) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ}, {.summoned = SUMMON_TYPE_XYZ});
  Card material = board.Attach(monster);
  Card bound = board.Place(opponent, LOCATION_MZONE);
  Card equip = EquipTo(board, monster);
  monster.SetCardTarget(bound);
  SingleEffect(monster, EFFECT_UPDATE_ATTACK)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  std::string steps;
  Watcher(monster, EVENT_LEAVE_FIELD_P)
      .SetOperation([&](const Call&) {
        steps += "before ";
        EXPECT_TRUE(monster.IsOnField() && monster.IsReason(REASON_DESTROY));
        EXPECT_EQ(monster.GetOverlayCount(), 1);
        EXPECT_EQ(Duel::SendtoHand(monster, REASON_EFFECT), 0);
      })
      .Register();
  Watcher(monster, EVENT_LEAVE_FIELD)
      .SetOperation([&](const Call&) {
        steps += "after";
        EXPECT_EQ(monster.GetFirstCardTarget(), bound);
        EXPECT_EQ(equip.GetEquipTarget(), monster);
      })
      .Register();
  Apply(board, [&] {
    EXPECT_EQ(Duel::Destroy(monster, REASON_EFFECT), 1);
    EXPECT_TRUE(Duel::GetOperatedGroup().Equal(monster));
  });
  EXPECT_EQ(steps, "before after");
  EXPECT_FALSE(monster.GetFirstCardTarget());
  EXPECT_EQ(monster.GetAttack(), 1000);
  EXPECT_EQ(monster.GetPreviousAttackOnField(), 1500);
  EXPECT_TRUE(monster.IsXyzSummoned());
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE) && equip.IsReason(REASON_LOST_TARGET));
  EXPECT_EQ(equip.GetPreviousEquipTarget(), monster);
}

// An equip card that is sent away knows the monster that it left from the events of its move on.
TEST(Moves, AnEquipCardKnowsItsFormerMonsterAsItLeaves) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card equip = EquipTo(board, monster);
  Card seen;
  Watch(equip, EVENT_TO_GRAVE, [&](const Call&) { seen = equip.GetPreviousEquipTarget(); });
  Apply(board, [&] { Duel::Destroy(equip, REASON_EFFECT); });
  EXPECT_EQ(seen, monster);
  EXPECT_FALSE(equip.GetEquipTarget());
}

// A monster knows how it was summoned until its next move after leaving the field; one that a
// temporary banishment brings back is a new card to the rules and was summoned no way at all.
TEST(Moves, AMonsterForgetsItsSummonAtItsNextMoveAfterLeaving) {
  struct Case {
    const char* name;
    void (*leave)(Card);
    void (*next)(Card);
  };
  const Case cases[] = {
      {"to the Graveyard, then the hand", [](Card c) { Duel::Destroy(c, REASON_EFFECT); },
       [](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }},
      {"banished for a while, then back",
       [](Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); },
       [](Card c) { Duel::ReturnToField(c); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    Card monster =
        board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO}, {.summoned = SUMMON_TYPE_SYNCHRO});
    Apply(board, [&] { row.leave(monster); });
    EXPECT_TRUE(monster.IsSummonType(SUMMON_TYPE_SYNCHRO));
    Apply(board, [&] { row.next(monster); });
    EXPECT_EQ(monster.GetSummonType(), SUMMON_TYPE_NONE);
    EXPECT_FALSE(monster.GetSummonPlayer().IsReal());
  }
}

// It knows that monster until its next move, as a monster knows its summon: a card that is back
// on the field after a move of its own knows no monster from before.
TEST(Moves, AnEquipCardForgetsItsFormerMonsterAtItsNextMove) {
  struct Case {
    const char* name;
    void (*moves)(Card equip, Card monster);  // ends with the equip card in the Graveyard
    bool knows_it;
  };
  const Case cases[] = {
      {"it leaves with its monster", [](Card equip, Card) { Duel::Destroy(equip, REASON_EFFECT); },
       true},
      {"its monster leaves first", [](Card, Card m) { Duel::Destroy(m, REASON_EFFECT); }, true},
      {"it is banished for a while as its monster leaves",
       [](Card equip, Card monster) {
         Duel::Remove(equip, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         Duel::Destroy(monster, REASON_EFFECT);
         Duel::ReturnToField(equip);
       },
       false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card equip = EquipTo(board, monster);
    std::vector<Card> seen;
    Watch(equip, EVENT_TO_GRAVE, [&](const Call& call) {
      if (call.eg.IsContains(equip)) seen.push_back(equip.GetPreviousEquipTarget());
    });
    Apply(board, [&] { row.moves(equip, monster); });
    ASSERT_TRUE(equip.IsLocation(LOCATION_GRAVE));
    Card former = row.knows_it ? monster : Card();
    EXPECT_EQ(seen, std::vector{former});
    EXPECT_EQ(equip.GetPreviousEquipTarget(), former);
    Apply(board, [&] { Duel::SendtoHand(equip, REASON_EFFECT); });
    EXPECT_FALSE(equip.GetPreviousEquipTarget());
  }
}

TEST(Moves, CardsThatMoveTogetherShareOneEvent) {
  Board board;
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 2);
  Card token = board.Place(opponent, LOCATION_MZONE, {.type = TYPES_TOKEN});
  std::vector<int> destroyed, buried;
  Watch(token, EVENT_DESTROYED, [&](const Call& call) { destroyed.push_back(call.eg.size()); });
  Watch(token, EVENT_TO_GRAVE, [&](const Call& call) {
    if (call.r & REASON_DESTROY && call.rp == me) buried.push_back(call.eg.size());
  });
  board.Destroy(me, monsters + token).Resolve();
  EXPECT_EQ(destroyed, std::vector{3});
  EXPECT_EQ(buried, std::vector{2});
}

TEST(Moves, EachKindOfMoveRaisesItsOwnEvents) {
  const std::pair<EventCode, char> events[] = {
      {EVENT_RELEASE, 'R'},     {EVENT_REMOVE, 'B'},  {EVENT_TO_DECK, 'D'},
      {EVENT_TO_GRAVE, 'G'},    {EVENT_TO_HAND, 'H'}, {EVENT_LEAVE_FIELD, 'L'},
      {EVENT_LEAVE_GRAVE, 'Y'}, {EVENT_MOVE, 'M'},    {EVENT_CHANGE_POS, 'P'},
      {EVENT_DESTROYED, 'X'},   {EVENT_MSET, 'S'},    {EVENT_SSET, 'T'},
      {EVENT_DISCARD, 'Z'},
  };
  struct Case {
    const char* name;
    Plain printed;
    Location from;
    int (*move)(Card);
    std::string raised;  // in alphabetical order
  };
  const Plain monster = {}, trap = {.type = TYPE_TRAP};
  const Case cases[] = {
      {"Tributed", monster, LOCATION_MZONE, [](Card c) { return Duel::Release(c, REASON_EFFECT); },
       "GLMR"},
      {"destroyed", monster, LOCATION_MZONE, [](Card c) { return Duel::Destroy(c, REASON_EFFECT); },
       "GLMX"},
      {"banished from the Graveyard", monster, LOCATION_GRAVE,
       [](Card c) { return Duel::Remove(c, POS_FACEUP, REASON_EFFECT); }, "BMY"},
      {"shuffled into the Deck", monster, LOCATION_MZONE,
       [](Card c) { return Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT); }, "DLM"},
      {"discarded", monster, LOCATION_HAND,
       [](Card c) { return Duel::SendtoGrave(c, REASON_EFFECT | REASON_DISCARD); }, "GMZ"},
      {"added from the Graveyard", monster, LOCATION_GRAVE,
       [](Card c) { return Duel::SendtoHand(c, REASON_EFFECT); }, "HMY"},
      {"turned to Defense", monster, LOCATION_MZONE,
       [](Card c) { return Duel::ChangePosition(c, POS_FACEUP_DEFENSE); }, "P"},
      {"Set as a monster", monster, LOCATION_HAND,
       [](Card c) {
         Duel::MSet(me, c);
         return 1;
       },
       "MS"},
      {"Set as a Trap", trap, LOCATION_HAND, [](Card c) { return Duel::SSet(me, c); }, "MT"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    Card card = board.Place(me, row.from, row.printed);
    std::string raised;
    for (auto [event, letter] : events) {
      Watch(card, event, [&raised, letter, card](const Call& call) {
        if (call.eg.IsContains(card)) raised += letter;
      });
    }
    Apply(board, [&] { EXPECT_EQ(row.move(card), 1); });
    std::ranges::sort(raised);
    EXPECT_EQ(raised, row.raised);
  }
}

TEST(Moves, ARedirectMakesATemporaryBanishmentLast) {
  for (bool redirected : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    monster.RegisterFlagEffect(7, RESET_EVENT | RESET_REMOVE);
    if (redirected) board.Affect(monster, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
    Apply(board, [&] { Duel::Remove(monster, POS_NONE, REASON_EFFECT | REASON_TEMPORARY); });
    EXPECT_EQ(monster.HasFlagEffect(7), !redirected);
    Apply(board, [&] { EXPECT_EQ(Duel::ReturnToField(monster), !redirected); });
  }
}

// An activated Trap that leaves once its link has resolved follows its own redirect; without one
// it goes to the Graveyard.
TEST(Moves, AResolvedTrapFollowsItsRedirect) {
  for (bool redirected : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
    Activation(trap).Register();
    if (redirected) board.Affect(trap, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_DECKBOT);
    board.Activate(trap).Resolve();
    EXPECT_EQ(trap.GetLocation(), redirected ? LOCATION_DECK : LOCATION_GRAVE);
    if (redirected) {
      EXPECT_EQ(trap.GetSequence(), 0);
    }
  }
}

TEST(Moves, AMonsterCanBePlacedAsASpellInsteadOfGoingToTheGraveyard) {
  for (int taken : {0, 5}) {
    Board board;
    board.Fill(opponent, LOCATION_SZONE, taken, {.type = kContinuousSpell});
    Card monster = board.Place(opponent, LOCATION_MZONE);
    SingleEffect(monster, EFFECT_TO_GRAVE_REDIRECT_CB)
        .SetOperation([](const Call& call) {
          SingleEffect(call.Handler(), EFFECT_CHANGE_TYPE).SetValue(kContinuousSpell).Register();
        })
        .Register();
    Play play = board.Destroy(me, monster);
    (taken ? play : play.By(opponent).Yes()).Resolve();
    EXPECT_EQ(monster.GetLocation(), taken ? LOCATION_GRAVE : LOCATION_SZONE);
    EXPECT_EQ(monster.IsContinuousSpell(), !taken);
  }
}

TEST(Destruction, OneReplacementSavesABatchOnce) {
  Board board;
  Group guarded = board.Fill(opponent, LOCATION_MZONE, 2);
  Card other = board.Place(me, LOCATION_MZONE);
  Card guard = board.Place(opponent, LOCATION_GRAVE);
  int paid = 0;
  Watcher(guard, LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1)
      .SetTarget([](const Call& call) { return call.eg.GetFirst().IsReason(REASON_DESTROY); })
      .SetValue([](Effect e, Card c) { return c.IsControler(e.GetHandlerPlayer()); })
      .SetOperation([&](const Call&) { ++paid; })
      .Register();
  Apply(board, [&] { EXPECT_EQ(Duel::Destroy(guarded + other, REASON_EFFECT), 1); });
  for (Card card : guarded) {
    EXPECT_FALSE(card.IsReason(REASON_DESTROY) || card.IsStatus(STATUS_DESTROY_CONFIRMED));
  }
  Apply(board, [&] { EXPECT_EQ(Duel::Destroy(guarded, REASON_EFFECT), 2); });
  EXPECT_EQ(paid, 1);
}

// A destruction as a cost is never prevented, but a replacement may take its place; one by the
// rules is offered to none.
TEST(Destruction, ADestructionAsACostCanBeReplacedButNotPrevented) {
  Board board;
  Group monsters = board.Fill(me, LOCATION_MZONE, 3);
  FieldEffect(monsters[0], EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1)
      .RegisterFor(me);
  Card saved = monsters[1];
  int asked = 0;
  Watcher(board.Place(me, LOCATION_GRAVE), LOCATION_GRAVE, EFFECT_DESTROY_REPLACE)
      .SetTarget([&](const Call& call) {
        if (call.IsProbe()) ++asked;
        return call.eg.IsContains(saved);
      })
      .SetValue([](Effect, Card) { return true; })
      .SetOperation({})
      .Register();
  Apply(board, [&] { EXPECT_EQ(Duel::Destroy(monsters[0], REASON_COST), 1); });
  Apply(board, [&] { EXPECT_EQ(Duel::Destroy(saved, REASON_COST), 0); });
  EXPECT_TRUE(saved.IsOnField());
  EXPECT_EQ(asked, 2);
  Apply(board, [&] { EXPECT_EQ(Duel::Destroy(monsters[2], REASON_RULE), 1); });
  EXPECT_EQ(asked, 2);
}

TEST(Destruction, ASurvivalCountIsSharedOnlyWhenTheEffectHasALimit) {
  for (bool limited : {false, true}) {
    Board board;
    Group monsters = board.Fill(me, LOCATION_MZONE, 2);
    Effect shield = FieldEffect(monsters[0], EFFECT_INDESTRUCTABLE_COUNT)
                        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
                        .SetValue(1);
    if (limited) shield.SetCountLimit(1);
    shield.RegisterFor(me);
    Apply(board, [&] { EXPECT_EQ(Duel::Destroy(monsters, REASON_EFFECT), limited ? 1 : 0); });
    board.EndTurn().Resolve();
    board.Destroy(opponent, monsters[0]).Resolve();
    EXPECT_TRUE(monsters[0].IsOnField());
    board.Destroy(opponent, monsters[0]).Resolve();
    EXPECT_FALSE(monsters[0].IsOnField());
  }
}

TEST(Destruction, ASubstituteTakesOneBattleAndARedirectTheNext) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE);
  Card equip = EquipTo(board, monster);
  EquipEffect(equip, EFFECT_DESTROY_SUBSTITUTE)
      .SetValue([](Effect, Effect, Reason r) { return (r & REASON_BATTLE) != 0; })
      .Register();
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1500});
  board.Affect(attackers[1], EFFECT_BATTLE_DESTROY_REDIRECT, LOCATION_REMOVED);
  board.Attack(attackers[0], monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_FALSE(monster.IsReason(REASON_BATTLE));
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE) && equip.IsReason(REASON_REPLACE));
  board.Attack(attackers[1], monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(monster.GetReasonCard(), attackers[1]);
}

TEST(Destruction, ACardThatCannotGoWhereTheOthersGoIsDestroyedAllTheSame) {
  Board board;
  Card fixed = board.Place(opponent, LOCATION_MZONE);
  board.Affect(fixed, EFFECT_CANNOT_REMOVE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  Card kept = board.Place(opponent, LOCATION_MZONE);
  board.Affect(kept, EFFECT_CANNOT_REMOVE);
  board.Affect(kept, EFFECT_CANNOT_TO_GRAVE);
  Apply(board, [&] {
    EXPECT_EQ(Duel::Destroy(fixed + other + kept, REASON_EFFECT, LOCATION_REMOVED), 2);
  });
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fixed.IsLocation(LOCATION_GRAVE) && fixed.IsReason(REASON_DESTROY));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

TEST(Destruction, ASendReplacementMovesTheCardItself) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Watcher(monster, EFFECT_SEND_REPLACE)
      .SetTarget([](const Call& call) { return call.Handler().GetDestination() == LOCATION_GRAVE; })
      .SetOperation(
          [](const Call& call) { Duel::SendtoDeck(call.Handler(), SEQ_DECKTOP, REASON_EFFECT); })
      .Register();
  board.Destroy(me, monster).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), monster);
}

TEST(Deck, APlayerMayBeBarredFromDrawingOrSendingFromTheDeck) {
  Board board;
  board.Affect(opponent, EFFECT_CANNOT_DRAW);
  board.Affect(me, EFFECT_CANNOT_DISCARD_DECK);
  EXPECT_FALSE(Duel::IsPlayerCanDraw(opponent, 1));
  EXPECT_TRUE(Duel::IsPlayerCanDraw(me, 1));
  EXPECT_FALSE(Duel::IsPlayerCanDiscardDeck(me, 1));
  EXPECT_TRUE(Duel::IsPlayerCanDiscardDeck(opponent, 1));
  board
      .Do(me,
          [](const Call&) {
            EXPECT_EQ(Duel::Draw(opponent, 1, REASON_EFFECT), 0);
            EXPECT_EQ(Duel::DiscardDeck(me, 1, REASON_EFFECT), 0);
            EXPECT_EQ(Duel::DiscardDeck(opponent, 1, REASON_EFFECT), 1);
          })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0) << "nor in the Draw Phase";
}

TEST(Deck, OnlyASearchShufflesIt) {
  struct Case {
    std::function<void(Card top)> take;
    bool shuffled;
  };
  const Case cases[] = {
      {[](Card top) { Duel::SendtoHand(top, REASON_EFFECT); }, true},
      {[](Card) { Duel::Draw(me, 1, REASON_EFFECT); }, false},
      {[](Card) { Duel::DiscardDeck(me, 1, REASON_EFFECT); }, false},
      {[](Card top) {
         Duel::ConfirmCards(opponent, Duel::GetDecktopGroup(me, 1));
         Duel::DisableShuffleCheck();
         Duel::SendtoGrave(top, REASON_EFFECT);
       },
       false},
      {[](Card) {
         Duel::ConfirmCards(opponent, Duel::GetDecktopGroup(me, 3));
         Duel::Draw(me, 1, REASON_EFFECT);
       },
       false},
      {[](Card) {
         Duel::ConfirmCards(opponent, Duel::GetFieldGroup(me, LOCATION_DECK));
         Duel::Draw(me, 1, REASON_EFFECT);
       },
       true},
      {[](Card) {
         Duel::GoatConfirm(me, LOCATION_DECK);
         Duel::Draw(me, 1, REASON_EFFECT);
       },
       false},
  };
  for (const Case& row : cases) {
    Board board({.deck = 20});
    Group before = Duel::GetDecktopGroup(me, 20);
    Apply(board, [&] { row.take(before[0]); });
    EXPECT_EQ(Duel::GetDecktopGroup(me, 20).cards() != (before - before[0]).cards(), row.shuffled);
  }
}

// A hand keeps its order unless an effect shuffles it: neither showing its cards nor adding to it
// shuffles it when the effect ends.
TEST(Hand, OnlyShuffleHandShufflesIt) {
  struct Case {
    const char* name;
    std::function<void(const Group& hand, Card in_grave)> act;
    bool shuffled;
  };
  const Case cases[] = {
      {"a card of it shown", [](const Group& hand, Card) { Duel::ConfirmCards(opponent, hand[2]); },
       false},
      {"all of it shown", [](const Group& hand, Card) { Duel::ConfirmCards(opponent, hand); },
       false},
      {"a card picked at random and shown",
       [](const Group& hand, Card) {
         Duel::ConfirmCards(opponent, hand.RandomSelect(opponent, 1));
       },
       false},
      {"searched and shown",
       [](const Group&, Card) {
         Card found = Duel::GetDecktopGroup(me, 3).GetFirst();
         Duel::SendtoHand(found, REASON_EFFECT);
         Duel::ConfirmCards(opponent, found);
       },
       false},
      {"added from the Graveyard",
       [](const Group&, Card in_grave) { Duel::SendtoHand(in_grave, REASON_EFFECT); }, false},
      {"shown, then shuffled by the effect",
       [](const Group& hand, Card) {
         Duel::ConfirmCards(opponent, hand[0]);
         Duel::ShuffleHand(me);
       },
       true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Board board;
    for (int i = 0; i < 8; ++i) board.Place(me, LOCATION_HAND);
    Card in_grave = board.Place(me, LOCATION_GRAVE);
    const Group hand = Duel::GetFieldGroup(me, LOCATION_HAND);
    Apply(board, [&] { row.act(hand, in_grave); });
    auto now = Duel::GetFieldGroup(me, LOCATION_HAND).cards();
    now.resize(hand.size());
    EXPECT_EQ(now != hand.cards(), row.shuffled);
    EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), row.shuffled ? 1 : 0);
  }
}

// Whether a Deck's order was given away is told for each Deck: shown whole with the top of
// another, the one is shuffled and the other is not.
TEST(Deck, AWholeDeckShownWithPartOfAnotherIsTheOnlyOneShuffled) {
  Board board({.deck = 20});
  const Group mine = Duel::GetDecktopGroup(me, 20);
  const Group theirs = Duel::GetDecktopGroup(opponent, 20);
  ASSERT_EQ(theirs.size(), 20);
  Apply(board, [&] {
    Duel::ConfirmCards(opponent, theirs[0] + mine);
    Duel::Draw(me, 1, REASON_EFFECT);
    Duel::Draw(opponent, 1, REASON_EFFECT);
  });
  EXPECT_NE(Duel::GetDecktopGroup(me, 19).cards(), (mine - mine[0]).cards());
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 19).cards(), (theirs - theirs[0]).cards());
}

TEST(Deck, TheShuffleAfterASearchLeavesAStackedCardInPlace) {
  Board board({.deck = 20});
  Card held = board.Place(me, LOCATION_HAND);
  Apply(board, [&] {
    Duel::SendtoHand(Duel::GetFieldCard(me, LOCATION_DECK, 3), REASON_EFFECT);
    Duel::SendtoDeck(held, SEQ_DECKTOP, REASON_EFFECT);
    Duel::ConfirmCards(opponent, held);
  });
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), held);
  EXPECT_FALSE(held.IsPublic());
  board.Affect(me, EFFECT_REVERSE_DECK);
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_DECK).Filter(&Card::IsPublic).Equal(held));
}

TEST(Deck, EachCardInAPileIsNumberedByItsPlaceAsCardsEnterAndLeaveIt) {
  Board board({.deck = 6});
  Card top = board.Place(me, LOCATION_HAND);
  Card bottom = board.Place(me, LOCATION_HAND);
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_GRAVE);
  const auto expect_numbered = [](Location location, const char* after) {
    int sequence = 0;
    for (Card card : Duel::GetFieldGroup(me, location)) {
      EXPECT_EQ(card.GetSequence(), sequence++) << after;
    }
  };
  // Checked before the search's shuffle would number the Deck anew.
  Apply(board, [&] {
    Duel::SendtoHand(Duel::GetFieldCard(me, LOCATION_DECK, 2), REASON_EFFECT);
    expect_numbered(LOCATION_DECK, "one left from the middle");
    Duel::SendtoDeck(bottom, SEQ_DECKBOTTOM, REASON_EFFECT);
    expect_numbered(LOCATION_DECK, "one put at the bottom");
    Duel::SendtoDeck(top, SEQ_DECKTOP, REASON_EFFECT);
    expect_numbered(LOCATION_DECK, "one put on top");
    Duel::Remove(Duel::GetFieldCard(me, LOCATION_GRAVE, 1), POS_FACEUP, REASON_EFFECT);
    expect_numbered(LOCATION_GRAVE, "one left from the middle of the Graveyard");
  });
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 0), bottom);
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 6), top);
}

TEST(Deck, CardsKeepTheOrderThatThePlayerGivesThem) {
  Board board;
  Group deck = Duel::GetDecktopGroup(me, 5);
  auto arrange = [](const Call&) {
    Duel::MoveToDeckBottom(2, me);
    Duel::SortDeckbottom(me, me, 2);
    Duel::SortDecktop(me, me, 2);
  };
  board.Do(me, arrange).First(deck[1]).First(deck[3]).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 5).cards(),
            (std::vector{deck[3], deck[2], deck[4], deck[1], deck[0]}));
}

TEST(Deck, ShowingASearchedCardIsAnEventButShowingADrawnOneIsNot) {
  Board board;
  Card searched = board.Place(me, LOCATION_DECK);
  std::vector<Card> confirmed;
  Watch(searched, EVENT_TOHAND_CONFIRM, [&](const Call& call) { confirmed = call.eg.cards(); });
  Apply(board, [&] {
    Duel::SendtoHand(searched, REASON_EFFECT);
    Duel::Draw(me, 1, REASON_EFFECT);
    Duel::ConfirmCards(opponent, Duel::GetFieldGroup(me, LOCATION_HAND));
  });
  EXPECT_EQ(confirmed, std::vector{searched});
}

TEST(Deck, ADrawIsToldWithItsOwnReasonWhileItsCardsAddDrawing) {
  for (Reason reason : {REASON_RULE, REASON_EFFECT}) {
    Board board;
    Card top = board.Place(me, LOCATION_DECK);
    Reason told = REASON_NONE;
    Watch(top, EVENT_DRAW, [&](const Call& call) { told = call.r; });
    reason == REASON_RULE         ? board.EndTurn().Resolve(),
        board.EndTurn().Resolve() : Apply(board, [] { Duel::Draw(me, 1, REASON_EFFECT); });
    EXPECT_EQ(told, reason);
    EXPECT_TRUE(top.IsReason(reason | REASON_DRAW));
  }
}

TEST(Deck, AnExchangeWithTheGraveyardReturnsExtraDeckMonsters) {
  Board board;
  Card plain = board.Place(opponent, LOCATION_GRAVE);
  Card fusion = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_FUSION});
  Apply(board, [] { Duel::SwapDeckAndGrave(opponent); });
  EXPECT_TRUE(Duel::GetFieldGroup(opponent, LOCATION_DECK).Equal(plain));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 5);
}

TEST(Winning, EachWayToEndADuel) {
  struct Case {
    std::function<void()> action;
    std::optional<Player> winner;
  };
  const Case cases[] = {
      {[] { Duel::Draw(me, 5, REASON_EFFECT); }, std::nullopt},
      {[] { Duel::Draw(me, 6, REASON_EFFECT); }, opponent},
      {[] {
         for (Player player : BOTH_PLAYERS) Duel::Draw(player, 6, REASON_EFFECT);
       },
       PLAYER_NONE},
      {[] { Duel::Damage(opponent, 9000, REASON_EFFECT); }, me},
      {[] {
         for (Player player : BOTH_PLAYERS) Duel::Damage(player, 8000, REASON_EFFECT, true);
         Duel::RDComplete();
       },
       PLAYER_NONE},
      {[] { Duel::Win(me, WIN_REASON_EXODIA); }, me},
      {[] { Duel::Win(PLAYER_NONE, WIN_REASON_LAST_TURN); }, PLAYER_NONE},
  };
  for (const Case& row : cases) {
    Board board;
    Apply(board, row.action);
    EXPECT_EQ(board.Winner(), row.winner) << "case " << &row - cases;
  }
}

TEST(LifePoints, EachChangeIsAnnouncedWithItsPlayerAndAmount) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  std::vector<std::tuple<EventCode, Player, int, Reason>> seen;
  for (EventCode event : {EVENT_DAMAGE, EVENT_RECOVER, EVENT_PAY_LPCOST}) {
    Watch(card, event, [&seen, event](const Call& call) {
      seen.push_back({event, call.ep, call.ev, call.r});
    });
  }
  Apply(board, [] {
    Duel::Damage(opponent, 300, REASON_EFFECT);
    Duel::Recover(me, 200, REASON_EFFECT);
    Duel::PayLPCost(me, 100);
  });
  EXPECT_EQ(seen, (std::vector<std::tuple<EventCode, Player, int, Reason>>{
                      {EVENT_DAMAGE, opponent, 300, REASON_EFFECT},
                      {EVENT_RECOVER, me, 200, REASON_EFFECT},
                      {EVENT_PAY_LPCOST, me, 100, REASON_COST}}));
}

TEST(LifePoints, EffectsChangeDamageRecoveryAndCosts) {
  auto damage = [] { return Duel::Damage(me, 1000, REASON_EFFECT); };
  auto recover = [] { return Duel::Recover(me, 1000, REASON_EFFECT); };
  auto pay = [] { return Duel::PayLPCost(me, 1000), 0; };
  struct Case {
    EffectCode code;
    Callback value;
    int (*action)();
    int returned, mine, theirs;
  };
  const Case cases[] = {
      {EFFECT_CHANGE_DAMAGE, [](Effect, Effect, int n) { return n / 2; }, damage, 500, 7500, 8000},
      {EFFECT_NO_EFFECT_DAMAGE, {}, damage, 0, 8000, 8000},
      {EFFECT_REFLECT_DAMAGE, 1, damage, 0, 8000, 7000},
      {EFFECT_REVERSE_DAMAGE, 1, damage, 0, 9000, 8000},
      {EFFECT_REVERSE_RECOVER, 1, recover, 0, 7000, 8000},
      {EFFECT_CHANGE_DAMAGE, 0, pay, 0, 7000, 8000},
      {EFFECT_LPCOST_CHANGE, [](Effect, Effect, Player, int n) { return n / 4; }, pay, 0, 7750,
       8000},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    Board board;
    board.Affect(me, row.code, row.value);
    Apply(board, [&] { EXPECT_EQ(row.action(), row.returned); });
    EXPECT_EQ(Duel::GetLP(me), row.mine);
    EXPECT_EQ(Duel::GetLP(opponent), row.theirs);
  }
}

TEST(LifePoints, AWaivedCostNeedNotBeAffordable) {
  Board board;
  Card field = board.Place(me, LOCATION_SZONE, {.type = kContinuousSpell});
  Watcher(field, LOCATION_SZONE, EFFECT_LPCOST_REPLACE)
      .SetCondition([](const Call& call) { return call.ep == me; })
      .Register();
  EXPECT_TRUE(Duel::CheckLPCost(me, 9000));
  EXPECT_TRUE(Duel::CheckLPCost(opponent, 8000));
  EXPECT_FALSE(Duel::CheckLPCost(opponent, 8001));
  Apply(board, [] { Duel::PayLPCost(me, 9000); });
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Moves, TheSealOnTheGraveyardPassesOverAnExemptCard) {
  Board board;
  Group cards = board.Fill(me, LOCATION_GRAVE, 2);
  FieldEffect(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EFFECT_NECRO_VALLEY)
      .SetTargetRange(LOCATION_GRAVE, LOCATION_GRAVE)
      .Register();
  SingleEffect(cards[1], EFFECT_NECRO_VALLEY_IM).Register();
  auto recover = [=](const Call&) {
    Duel::SendtoHand(cards.Filter(aux::NecroValleyFilter()), REASON_EFFECT);
  };
  board.Do(me, recover).Resolve();
  EXPECT_TRUE(cards[0].IsLocation(LOCATION_GRAVE) && cards[1].IsLocation(LOCATION_HAND));
}

}  // namespace
