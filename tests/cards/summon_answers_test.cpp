#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSummonStop = 1637760, kSilence = 11429811, kPurge = 1248895,
                   kPitfall = 15083728, kDoubleSweep = 30127518, kDinoCall = 11925569,
                   kDarkCall = 2047519, kCopies = 12247206, kTwins = 23812568, kMimic = 21843307;

// A monster of the player's in the hand that has a Special Summon procedure of its own.
Card WithProcedure(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_HAND, {.attack = 1200});
  FreeProcedure(monster, LOCATION_HAND).Register();
  return monster;
}

TEST(SummonAnswers, SummonStopNegatesTheOpponentsMainPhaseSummon) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSummonStop);
  Card monster = WithProcedure(board, opponent);
  Card other = board.Place(opponent, LOCATION_HAND);
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.SpecialSummon(monster).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand);  // lost 1, drew 1
  EXPECT_FALSE(board.CanSummon(other));  // the rest of the Main Phase is skipped
}

TEST(SummonAnswers, SummonStopIsRefusedOnItsOwnTurnOrWhenTheOpponentCannotDraw) {
  {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kSummonStop);
    board.SpecialSummon(WithProcedure(board, me)).NeverOffering(trap).Resolve();
  }
  {
    Board board({.turn_player = opponent, .deck = 0});
    Card trap = board.Place(me, LOCATION_SZONE, kSummonStop);
    board.SpecialSummon(WithProcedure(board, opponent)).NeverOffering(trap).Resolve();
  }
}

TEST(SummonAnswers, SilenceNegatesSummonsOfEitherPlayer) {
  for (Player summoner : {me, opponent}) {
    Board board({.turn_player = summoner});
    Card trap = board.Place(me, LOCATION_SZONE, kSilence);
    Card monster = board.Place(summoner, LOCATION_HAND, {.type = TYPE_EFFECT});
    board.Summon(monster).By(me).Respond(trap).Resolve();
    EXPECT_TRUE(monster.IsDisabled()) << int(summoner == me);
    EXPECT_TRUE(monster.IsHasEffect(EFFECT_CANNOT_ATTACK)) << int(summoner == me);
    EXPECT_FALSE(monster.IsCanBeFusionMaterial()) << int(summoner == me);
  }
}

TEST(SummonAnswers, SilenceSparesAMonsterTurnedFaceDown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSilence);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Summon(monster)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_CANNOT_ATTACK));
}

TEST(SummonAnswers, PurgeDestroysEveryCopyInTheControllersHandAndDeck) {
  for (Player owner : {me, opponent}) {
    Board board({.turn_player = owner});
    Card trap = board.Place(me, LOCATION_SZONE, kPurge);
    Plain named = {.code = 90000001, .attack = 2000};
    Card monster = board.Place(owner, LOCATION_HAND, named);
    Card in_hand = board.Place(owner, LOCATION_HAND, named);
    Card in_deck = board.Place(owner, LOCATION_DECK, named);
    board.Affect(in_hand, EFFECT_PUBLIC);  // a copy that everybody has seen is declared, by me
    board.Summon(monster)
        .By(me)
        .Respond(trap)
        .Inspect([&] { ExpectDeclared(0, CATEGORY_DESTROY, Group(in_hand), me); })
        .Resolve();
    EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE) && in_deck.IsLocation(LOCATION_GRAVE))
        << int(owner == me);
    EXPECT_TRUE(monster.IsOnField());
  }
}

TEST(SummonAnswers, PurgeSparesTheCopiesOnceItsTargetIsFaceDown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPurge);
  Plain named = {.code = 90000012, .attack = 2000};
  Card monster = board.Place(me, LOCATION_HAND, named);
  Card in_hand = board.Place(me, LOCATION_HAND, named);
  board.Summon(monster)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_HAND));
}

TEST(SummonAnswers, PurgeTargetsTheSummonedMonsterThatIChoose) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kPurge);
  Plain first = {.code = 90000009}, second = {.code = 90000010};
  Group pair = Group::FromCards(
      {board.Place(opponent, LOCATION_HAND, first), board.Place(opponent, LOCATION_HAND, second)});
  Card first_copy = board.Place(opponent, LOCATION_DECK, first);
  Card second_copy = board.Place(opponent, LOCATION_DECK, second);
  board.Do(opponent, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); })
      .By(me)
      .Respond(trap)
      .By(me)
      .Choose({pair[1]})
      .Resolve();
  EXPECT_TRUE(first_copy.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(second_copy.IsLocation(LOCATION_GRAVE));
}

TEST(SummonAnswers, PurgeIsRefused) {
  struct Case {
    Plain monster;
    bool copy_in_deck;
    bool offered;
  };
  // My own monster needs a copy; the opponent's needs a name that a Main Deck can hold.
  for (auto [owner, c] : {std::pair(me, Case{{.attack = 2000}, false, false}),
                          {me, Case{{.attack = 2001}, true, false}},
                          {opponent, Case{{.attack = 2000}, false, true}},
                          {opponent, Case{{.type = TYPE_FUSION, .attack = 2000}, false, false}}}) {
    Board board({.turn_player = owner});
    Card trap = board.Place(me, LOCATION_SZONE, kPurge);
    c.monster.code = 90000002;
    Card monster =
        board.Place(owner, LOCATION_MZONE, c.monster, {.position = POS_FACEDOWN_DEFENSE});
    if (c.copy_in_deck) board.Place(owner, LOCATION_DECK, c.monster);
    Play play = board.Reposition(monster).By(me);
    c.offered ? play.Respond(trap).Resolve() : play.NeverOffering(trap).Resolve();
  }
}

TEST(SummonAnswers, PitfallDestroysTheOpponentsWeakSummon) {
  struct Case {
    Player summoner;
    int defense;
    bool flip;
    bool offered;
  };
  for (Case c : {Case{opponent, 500, false, true},
                 {opponent, 500, true, true},
                 {opponent, 501, false, false},
                 {me, 500, false, false}}) {
    Board board({.turn_player = c.summoner});
    Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
    Card monster = c.flip ? board.Place(c.summoner, LOCATION_MZONE, {.defense = c.defense},
                                        {.position = POS_FACEDOWN_DEFENSE})
                          : board.Place(c.summoner, LOCATION_HAND, {.defense = c.defense});
    Play play = c.flip ? board.Reposition(monster) : board.Summon(monster);
    if (!c.offered) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.By(me).Respond(trap).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  }
}

TEST(SummonAnswers, PitfallIgnoresSpecialSummonsAndChecksTheDefenseAgain) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
    board.SummonByEffect(board.Place(opponent, LOCATION_HAND, {.defense = 0}))
        .NeverOffering(trap)
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
  Card monster = board.Place(opponent, LOCATION_HAND, {.defense = 500});
  board.Summon(monster)
      .By(me)
      .Respond(trap)
      .Meanwhile([&] { step::Give(monster, monster, EFFECT_UPDATE_DEFENSE, 1); })
      .Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

// The target test accepts the summoned monster alone, and only while it is on the field with 500 or
// less DEF.
TEST(SummonAnswers, PitfallsTargetIsValidOnlyWhileOnTheFieldWithLowDefense) {
  const std::vector<AttackerTargetCase> cases = {
      {"the summoned monster", nullptr, true, true},
      {"the monster sent to the Graveyard", SendAttackerToTheGraveyard, true, false},
      {"the monster raised to 501 DEF",
       [](Card monster) { step::Give(monster, monster, EFFECT_UPDATE_DEFENSE, 1); }, true, false},
      {"another monster", nullptr, false, false},
  };
  for (const AttackerTargetCase& c : cases) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
    Card monster = board.Place(opponent, LOCATION_HAND, {.defense = 500});
    Card other = board.Place(opponent, LOCATION_MZONE, {.defense = 0});
    ExpectValidTarget(board.Summon(monster).By(me).Respond(trap), c, monster, other);
  }
}

// What befalls the opponent's summoned monster while the link waits: turned face-down and up, it is
// still the face-up target, and Purge destroys its copies in the opponent's hand and Deck, Pitfall
// the monster; taken, Purge destroys the copies in the hand and Deck of its controller then, mine,
// and Pitfall still destroys it; banished and returned, it is a new card, and neither acts.
TEST(SummonAnswers, PurgeAndPitfallActOnTheTargetTheLinkStillHolds) {
  struct Case {
    WhileItWaits meanwhile;
    bool acts;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    {
      Board board({.turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kPurge);
      Plain named = {.code = 90000032, .attack = 2000};
      Card monster = board.Place(opponent, LOCATION_HAND, named);
      Card theirs = board.Place(opponent, LOCATION_DECK, named);
      Card mine = board.Place(me, LOCATION_HAND, named);
      board.Summon(monster)
          .By(me)
          .Respond(trap)
          .Meanwhile([&] { row.meanwhile.befalls(monster); })
          .Resolve();
      bool taken = row.meanwhile.befalls == kTaken.befalls;
      EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), row.acts && !taken);
      EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), row.acts && taken);
      EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    }
    {
      Board board({.turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
      Card monster = board.Place(opponent, LOCATION_HAND, {.defense = 500});
      board.Summon(monster)
          .By(me)
          .Respond(trap)
          .Meanwhile([&] { row.meanwhile.befalls(monster); })
          .Resolve();
      EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), row.acts);
    }
  }
}

TEST(SummonAnswers, DoubleSweepSendsTheSummonedAndTheirNamesakes) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
  Plain named = {.code = 90000003};
  Group pair = board.Fill(opponent, LOCATION_HAND, 2, named);
  Card in_deck = board.Place(opponent, LOCATION_DECK, named);
  Card in_hand = board.Place(opponent, LOCATION_HAND, named);
  Card mine = board.Place(me, LOCATION_DECK, named);
  board.Do(opponent, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); })
      .By(me)
      .Respond(trap)
      .Resolve();
  for (Card c : {pair[0], pair[1], in_deck, in_hand}) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
}

// The two are counted as the summon left them: one that sent itself to the Graveyard as the cost
// of its own trigger still counts, and only the one still on the field is sent.
TEST(SummonAnswers, DoubleSweepCountsTheSummonAsItWasAndSendsWhatIsStillThere) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
  Group pair = board.Fill(opponent, LOCATION_HAND, 2, {.code = 90000003});
  Card in_deck = board.Place(opponent, LOCATION_DECK, {.code = 90000003});
  board.MovesItselfOn(pair[0], EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
  board.Do(opponent, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); })
      .Trigger(pair[0])
      .By(me)
      .Respond(trap)
      .Resolve();
  EXPECT_TRUE(pair[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(pair[0].GetReason() & REASON_COST, REASON_COST);
}

// One of the two turns itself face-down by its own trigger's cost before the Trap could answer: the
// Trap asks as it is offered for two face-up monsters, and is not offered.
TEST(SummonAnswers, DoubleSweepAsksTheSummonedForTheirFaceAsItIsOffered) {
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
    Group pair = board.Fill(opponent, LOCATION_HAND, 2, {.code = 90000003});
    board.MovesItselfOn(pair[0], EVENT_SPSUMMON_SUCCESS, [=](const Call& call) {
      if (!call.IsProbe() && turned) Duel::ChangePosition(pair[0], POS_FACEDOWN_DEFENSE);
      return true;
    });
    Play play = board.Do(opponent, [pair](const Call& call) { Duel::SpecialSummon(pair, call.tp); })
                    .Trigger(pair[0])
                    .By(me);
    (turned ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    EXPECT_EQ(pair.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }),
              turned ? 0 : 2);
  }
}

// Of the two, one comes face-down, and the other's trigger turns it face-up as its cost before the
// Trap could answer: as the Trap is offered both are face-up, and both go.
TEST(SummonAnswers, DoubleSweepAnswersAMonsterTurnedFaceUpBeforeItIsOffered) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
  Group pair = board.Fill(opponent, LOCATION_HAND, 2, {.code = 90000003});
  board.MovesItselfOn(pair[0], EVENT_SPSUMMON_SUCCESS, [=](const Call& call) {
    if (!call.IsProbe()) Duel::ChangePosition(pair[1], POS_FACEUP_ATTACK);
    return true;
  });
  board
      .Do(opponent,
          [pair](const Call& call) {
            Duel::SpecialSummonStep(pair[0], call.tp);
            Duel::SpecialSummonStep(pair[1], call.tp, {.position = POS_FACEDOWN_DEFENSE});
            Duel::SpecialSummonComplete();
          })
      .Trigger(pair[0])
      .By(me)
      .Respond(trap)
      .Resolve();
  EXPECT_EQ(pair.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 2);
}

// A monster turned face-down before the Trap resolves stays, and its namesakes with it.
TEST(SummonAnswers, DoubleSweepLeavesAMonsterTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
  Card hidden = board.Place(opponent, LOCATION_HAND, {.code = 90000003});
  Card seen = board.Place(opponent, LOCATION_HAND, {.code = 90000004});
  Card hidden_namesake = board.Place(opponent, LOCATION_DECK, {.code = 90000003});
  Card seen_namesake = board.Place(opponent, LOCATION_DECK, {.code = 90000004});
  board.Do(opponent, [=](const Call& call) { Duel::SpecialSummon(hidden + seen, call.tp); })
      .By(me)
      .Respond(trap)
      .Meanwhile([=] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE) && hidden_namesake.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(seen.IsLocation(LOCATION_GRAVE) && seen_namesake.IsLocation(LOCATION_GRAVE));
}

// What happens to one of the two while the link waits: turned face-down and up again, or taken, it
// is still a face-up target that the opponent summoned, and goes with its namesakes; banished and
// returned, it is a new card that the Trap no longer holds, and stays with its namesakes.
TEST(SummonAnswers, DoubleSweepSendsWhatIsStillItsTargetAsTheLinkWaits) {
  struct Case {
    WhileItWaits meanwhile;
    bool sent;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
    Card disturbed = board.Place(opponent, LOCATION_HAND, {.code = 90000003});
    Card other = board.Place(opponent, LOCATION_HAND, {.code = 90000004});
    Card disturbed_namesake = board.Place(opponent, LOCATION_DECK, {.code = 90000003});
    Card other_namesake = board.Place(opponent, LOCATION_DECK, {.code = 90000004});
    board.Do(opponent, [=](const Call& call) { Duel::SpecialSummon(disturbed + other, call.tp); })
        .By(me)
        .Respond(trap)
        .Meanwhile([&] { row.meanwhile.befalls(disturbed); })
        .Resolve();
    EXPECT_EQ(disturbed.IsLocation(LOCATION_GRAVE), row.sent);
    EXPECT_EQ(disturbed_namesake.IsLocation(LOCATION_GRAVE), row.sent);
    EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && other_namesake.IsLocation(LOCATION_GRAVE));
  }
}

// A monster summoned face-down is not among those it counts or sends: two summoned with one of them
// face-down do not make it, and of three, the face-down one and its namesakes stay.
TEST(SummonAnswers, DoubleSweepPassesOverAMonsterSummonedFaceDown) {
  for (int face_up : {1, 2}) {
    SCOPED_TRACE(face_up);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
    Group shown = board.Fill(opponent, LOCATION_HAND, face_up, {.code = 90000003});
    Card hidden = board.Place(opponent, LOCATION_HAND, {.code = 90000004});
    Card hidden_namesake = board.Place(opponent, LOCATION_DECK, {.code = 90000004});
    Play play = board.Do(opponent, [shown, hidden](const Call& call) {
      for (Card c : shown) Duel::SpecialSummonStep(c, call.tp);
      Duel::SpecialSummonStep(hidden, call.tp, {.position = POS_FACEDOWN_DEFENSE});
      Duel::SpecialSummonComplete();
    });
    if (face_up < 2) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.By(me).Respond(trap).Resolve();
    for (Card c : shown) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE) && hidden_namesake.IsLocation(LOCATION_DECK));
  }
}

TEST(SummonAnswers, DoubleSweepIsRefusedForOneMonster) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).NeverOffering(trap).Resolve();
}

// Of a summon in which both players summon at once, only the monsters that the opponent summoned
// count towards the two and are sent, whichever player's monster came first.
TEST(SummonAnswers, DoubleSweepCountsOnlyWhatTheOpponentSummonedOfAJointSummon) {
  auto joint = [](Board& board, Player first, const Group& mine, const Group& theirs) {
    return board.Do(first, [first, mine, theirs](const Call&) {
      for (Player player : {first, first.Opponent()}) {
        for (Card c : player == me ? mine : theirs) Duel::SpecialSummonStep(c, player);
      }
      Duel::SpecialSummonComplete();
    });
  };
  for (Player first : {me, opponent}) {
    SCOPED_TRACE(first == me ? "mine first" : "theirs first");
    {
      Board board;
      Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
      Group mine = board.Fill(me, LOCATION_HAND, 1, {.code = 90000004});
      Group theirs = board.Fill(opponent, LOCATION_HAND, 2, {.code = 90000003});
      joint(board, first, mine, theirs).By(me).Respond(trap).Resolve();
      for (Card c : theirs) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(mine[0].IsLocation(LOCATION_MZONE));
    }
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kDoubleSweep);
    Group mine = board.Fill(me, LOCATION_HAND, 1);
    Group theirs = board.Fill(opponent, LOCATION_HAND, 1);
    joint(board, first, mine, theirs).NeverOffering(trap).Resolve();
  }
}

TEST(SummonAnswers, CallsSummonFromTheHandOnlyTheMonstersNamed) {
  struct Case {
    Passcode trap;
    bool special;
    Plain monster;
    bool offered;
  };
  for (Case c : {Case{kDinoCall, true, {.race = RACE_DINOSAUR}, true},
                 {kDinoCall, true, {.race = RACE_DRAGON}, false},
                 {kDarkCall, false, {.attribute = ATTRIBUTE_DARK, .level = 4}, true},
                 {kDarkCall, false, {.attribute = ATTRIBUTE_DARK, .level = 5}, false},
                 {kDarkCall, false, {.attribute = ATTRIBUTE_LIGHT, .level = 4}, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, c.trap);
    Card mine = board.Place(me, LOCATION_HAND, c.monster);
    Card theirs = board.Place(opponent, LOCATION_HAND);
    Play play = c.special ? board.SummonByEffect(theirs) : board.Summon(theirs);
    if (!c.offered) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.By(me).Respond(trap).Resolve();
    EXPECT_TRUE(mine.IsOnField()) << c.trap;
  }
}

TEST(SummonAnswers, CallsAnswerOnlyTheOpponent) {
  for (Passcode code : {kDinoCall, kDarkCall}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .race = RACE_DINOSAUR});
    Card monster = board.Place(me, LOCATION_HAND);
    (code == kDinoCall ? board.SummonByEffect(monster) : board.Summon(monster))
        .NeverOffering(trap)
        .Resolve();
  }
}

// Who controls the summoned monster is asked as the summon left it: one that the opponent summoned
// to their field from my Graveyard, and that went back there as the cost of its own trigger, is
// answered; one of theirs that I summoned, and that went back to their Graveyard so, is not.
TEST(SummonAnswers, DinoCallAsksWhoControlledTheMonsterAsItWasSummoned) {
  for (Player summoner : {opponent, me}) {
    SCOPED_TRACE(summoner == opponent ? "their summon" : "mine");
    Board board({.turn_player = summoner});
    Card trap = board.Place(me, LOCATION_SZONE, kDinoCall);
    Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    Card summoned = board.Place(summoner.Opponent(), LOCATION_GRAVE);
    board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
    Play play = board.Do(summoner,
                         [summoned](const Call& call) { Duel::SpecialSummon(summoned, call.tp); });
    (void)play.Trigger(summoned);
    if (summoner == me) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.By(me).Respond(trap).Resolve();
    EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE) && summoned.IsControler(me));
    EXPECT_TRUE(dinosaur.IsOnField());
  }
}

// The opponent's summoned monster, by its own trigger's cost before the Trap could answer, comes
// under my control: the Trap asks as it is offered who controls it, and does not answer it.
TEST(SummonAnswers, DinoCallAsksWhoControlsTheMonsterAsItIsOffered) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDinoCall);
    Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    Card summoned = board.Place(opponent, LOCATION_HAND);
    board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, [=](const Call& call) {
      if (!call.IsProbe() && taken) Duel::GetControl(summoned, me);
      return true;
    });
    Play play = board.SummonByEffect(summoned).Trigger(summoned).By(me);
    (taken ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    EXPECT_EQ(summoned.IsControler(me), taken);
    EXPECT_EQ(dinosaur.IsOnField(), !taken);
  }
}

// My own summoned monster, by its own trigger's cost before the Trap could answer, goes to the
// opponent: as the Trap is offered the opponent controls it, and the Trap answers it.
TEST(SummonAnswers, DinoCallAnswersAMonsterTheOpponentControlsAsItIsOffered) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDinoCall);
  Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  Card summoned = board.Place(me, LOCATION_HAND);
  board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, [=](const Call& call) {
    if (!call.IsProbe()) Duel::GetControl(summoned, opponent);
    return true;
  });
  board.SummonByEffect(summoned).Trigger(summoned).Respond(trap).Resolve();
  EXPECT_TRUE(summoned.IsControler(opponent));
  EXPECT_TRUE(dinosaur.IsOnField());
}

// Two summons before one window, the opponent's first and then mine, under each rule mode: the
// opponent's is still answered, whether or not its monster has moved on since.
// Once the Trap has answered the opponent's summon, what befalls their monster does not matter: my
// Dinosaur comes whether it was taken, turned face-down and up, or banished and returned.
TEST(SummonAnswers, DinoCallSummonsWhateverBefallsTheMonsterAsTheLinkWaits) {
  for (WhileItWaits meanwhile : {kTaken, kTurnedFaceDownAndUp, kBanishedAndReturned}) {
    SCOPED_TRACE(meanwhile.what);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kDinoCall);
    Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
    Card summoned = board.Place(opponent, LOCATION_HAND);
    board.SummonByEffect(summoned)
        .By(me)
        .Respond(trap)
        .Meanwhile([&] { meanwhile.befalls(summoned); })
        .Resolve();
    EXPECT_TRUE(dinosaur.IsOnField() && dinosaur.IsFaceup() && dinosaur.IsControler(me));
  }
}

TEST(SummonAnswers, DinoCallAnswersTheOpponentsSummonBeforeAnotherOne) {
  for (DuelFlag mode : {DUEL_MODE_MR5, DUEL_MODE_MR3, DUEL_MODE_GOAT}) {
    for (bool moved_on : {false, true}) {
      SCOPED_TRACE(testing::Message() << mode << (moved_on ? " moved on" : " staying"));
      Board board({.mode = mode, .turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kDinoCall);
      Card dinosaur = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
      Card theirs = board.Place(opponent, LOCATION_HAND);
      Card mine = board.Place(me, LOCATION_HAND);
      board
          .Do(opponent,
              [=](const Call& call) {
                Duel::SpecialSummon(theirs, call.tp);
                if (moved_on) Duel::SendtoGrave(theirs, REASON_EFFECT);
                Duel::SpecialSummon(mine, me);
              })
          .By(me)
          .Respond(trap)
          .Resolve();
      EXPECT_TRUE(dinosaur.IsOnField());
    }
  }
}

TEST(SummonAnswers, DarkCallAnswersAFlipSummon) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kDarkCall);
  Card mine = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(theirs).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(mine.IsOnField());
}

// My summoned monster with copies in hand, Deck and Graveyard, and the opponent's with one in hand.
struct Copies {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCopies);
  Plain named = {.code = 90000004, .attack = 1500}, their_named = {.code = 90000005};
  Card summoned = board.Place(me, LOCATION_HAND, named);
  Group mine = Group::FromCards({board.Place(me, LOCATION_HAND, named),
                                 board.Place(me, LOCATION_DECK, named),
                                 board.Place(me, LOCATION_GRAVE, named)});
  Card theirs = board.Place(opponent, LOCATION_MZONE, their_named);
  Card their_copy = board.Place(opponent, LOCATION_HAND, their_named);
};

TEST(SummonAnswers, CopiesSummonsWhatFitsAndSendsTheRest) {
  for (bool one_at_a_time : {false, true}) {
    Copies c;
    c.board.Fill(me, LOCATION_MZONE, 2);
    if (one_at_a_time) c.board.Affect(me, CARD_BLUEEYES_SPIRIT);
    int room = one_at_a_time ? 1 : 2;
    Group picked = Group::FromCards({c.mine[0], c.mine[2]});
    Play play = c.board.SummonByEffect(c.summoned).Respond(c.trap).By(me);
    (one_at_a_time ? play.Choose({c.mine[1]}) : play.Choose(picked)).Resolve();
    EXPECT_EQ(c.mine.FilterCount([](Card x) { return x.IsLocation(LOCATION_MZONE); }), room);
    EXPECT_EQ(c.mine.FilterCount([](Card x) { return x.IsLocation(LOCATION_GRAVE); }), 3 - room);
    for (Card x : c.mine.Filter(&Card::IsOnField)) EXPECT_TRUE(x.IsPosition(POS_FACEUP_ATTACK));
    EXPECT_TRUE(c.their_copy.IsOnField() && c.their_copy.IsFaceup());
  }
}

// The opponent may pick a monster whose only copy lies in a guarded Graveyard: it is offered, and
// then none of its copies comes.
TEST(SummonAnswers, CopiesLetsTheOpponentPickAMonsterWhoseCopyIsGuarded) {
  Copies c;
  Plain guarded_named = {.code = 90000011};
  Card guarded = c.board.Place(opponent, LOCATION_MZONE, guarded_named);
  Card guarded_copy = c.board.Place(opponent, LOCATION_GRAVE, guarded_named);
  c.board.Affect(guarded_copy, EFFECT_NECRO_VALLEY);
  c.board.SummonByEffect(c.summoned).Respond(c.trap).By(opponent).Choose(guarded).Resolve();
  EXPECT_TRUE(guarded_copy.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(c.their_copy.IsLocation(LOCATION_HAND));
}

TEST(SummonAnswers, CopiesIsRefused) {
  for (int blocked : {1, 2}) {
    Copies c;
    if (blocked == 1) c.board.Affect(c.mine[1], EFFECT_CANNOT_SPECIAL_SUMMON);
    if (blocked == 2) Duel::SendtoGrave(c.theirs, REASON_RULE);
    c.board.SummonByEffect(c.summoned).NeverOffering(c.trap).Resolve();
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCopies);
  Plain strong = {.code = 90000006, .attack = 1501};
  board.Place(me, LOCATION_DECK, strong);
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, strong)).NeverOffering(trap).Resolve();
}

// The summoned monster is judged as its summon left it: gone to the Graveyard as the cost of its
// own trigger before the Trap could answer, it was still my weak monster on the field, bearing the
// name that an effect gave it there, whose copies are all summonable (unlike that of its own name).
// The Trap is offered, summons none of my copies, as the monster has gone, and still lets the
// opponent summon theirs.
TEST(SummonAnswers, CopiesJudgesTheSummonedMonsterAsItsSummonLeftIt) {
  Copies c;
  Plain renamed = {.code = 90000012, .attack = 1500};
  Card summoned = c.board.Place(me, LOCATION_HAND, renamed);
  c.board.Affect(c.board.Place(me, LOCATION_DECK, renamed), EFFECT_CANNOT_SPECIAL_SUMMON);
  c.board.MovesItselfOn(summoned, EVENT_SPSUMMON_SUCCESS, Cost::SelfToGrave);
  Play play = c.board.Do(me, [summoned, code = c.named.code](const Call& call) {
    // Its name lasts until it leaves the field, and is given before the summon, which tells at
    // once of the monster as it comes.
    SingleEffect(summoned, EFFECT_CHANGE_CODE)
        .SetValue(code)
        .SetReset(RESET_EVENT | RESET_LEAVE)
        .RegisterOn(summoned);
    Duel::SpecialSummon(summoned, call.tp);
  });
  (void)play.Trigger(summoned);
  play.Respond(c.trap).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), 0);
  EXPECT_TRUE(c.mine[0].IsLocation(LOCATION_HAND) && c.mine[1].IsLocation(LOCATION_DECK));
  EXPECT_TRUE(c.their_copy.IsOnField() && c.their_copy.IsFaceup());
}

// The summoned monster's own trigger, before the Trap can answer, changes it where it stands: the
// Trap asks as it is offered whether the monster is still my face-up monster with 1500 or less ATK.
// One summoned with 1 ATK too many, which the cost takes away, is answered.
TEST(SummonAnswers, CopiesAsksTheSummonedMonsterAgainAsItIsOffered) {
  struct Case {
    const char* what;
    std::function<void(Card)> change;
    bool offered;
    bool summoned_strong = false;
  };
  for (const Case& row : {
           Case{"left as it is", [](Card) {}, true},
           {"gains 1 ATK",
            [](Card m) { SingleEffect(m, EFFECT_UPDATE_ATTACK).SetValue(1).RegisterOn(m); }, false},
           {"turned face-down", [](Card m) { Duel::ChangePosition(m, POS_FACEDOWN_DEFENSE); },
            false},
           {"taken", [](Card m) { Duel::GetControl(m, opponent); }, false},
           {"summoned with 1501 ATK, loses 1",
            [](Card m) { SingleEffect(m, EFFECT_UPDATE_ATTACK).SetValue(-1).RegisterOn(m); }, true,
            true},
       }) {
    SCOPED_TRACE(row.what);
    Copies c;
    if (row.summoned_strong) c.board.Affect(c.summoned, EFFECT_UPDATE_ATTACK, 1);
    c.board.MovesItselfOn(c.summoned, EVENT_SPSUMMON_SUCCESS, [&](const Call& call) {
      if (!call.IsProbe()) row.change(c.summoned);
      return true;
    });
    Play play = c.board.SummonByEffect(c.summoned).Trigger(c.summoned);
    (row.offered ? play.Respond(c.trap) : play.NeverOffering(c.trap)).Resolve();
    EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), row.offered ? 3 : 0);
  }
}

// The summoned monster's own trigger renames it as its cost before the Trap could answer, and it
// stays where its summon left it: the Trap looks for copies of the name that it bears as it is
// offered, all of which can come (one of its old name cannot), and summons those.
TEST(SummonAnswers, CopiesLooksForTheNameTheMonsterBearsAsItIsOffered) {
  Copies c;
  Plain renamed = {.code = 90000012, .attack = 1500};
  Card new_copy = c.board.Place(me, LOCATION_DECK, renamed);
  c.board.Affect(c.mine[1], EFFECT_CANNOT_SPECIAL_SUMMON);
  c.board.MovesItselfOn(c.summoned, EVENT_SPSUMMON_SUCCESS, [&](const Call& call) {
    if (!call.IsProbe()) {
      SingleEffect(c.summoned, EFFECT_CHANGE_CODE)
          .SetValue(renamed.code)
          .SetReset(RESETS_STANDARD)
          .RegisterOn(c.summoned);
    }
    return true;
  });
  c.board.SummonByEffect(c.summoned).Trigger(c.summoned).Respond(c.trap).Resolve();
  ASSERT_TRUE(c.summoned.IsOnField() && c.summoned.IsCode(renamed.code));
  EXPECT_TRUE(new_copy.IsOnField());
  EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), 0);
  EXPECT_TRUE(c.their_copy.IsOnField());
}

// What befalls my summoned monster while the link waits: turned face-down and up, or taken, it is
// still face-up and held by the link, and all my copies come; banished and returned, it is a new
// card that the link no longer holds, and none of mine come. The opponent's side is played alike.
TEST(SummonAnswers, CopiesSummonsMineOnlyWhileTheLinkStillHoldsTheSummonedMonster) {
  struct Case {
    WhileItWaits meanwhile;
    bool mine_come;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Copies c;
    c.board.SummonByEffect(c.summoned)
        .Respond(c.trap)
        .Meanwhile([&] { row.meanwhile.befalls(c.summoned); })
        .Resolve();
    EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), row.mine_come ? 3 : 0);
    for (Card x : c.mine.Filter(&Card::IsOnField)) EXPECT_TRUE(x.IsControler(me));
    EXPECT_TRUE(c.their_copy.IsOnField() && c.their_copy.IsFaceup());
  }
}

// Two Copies answering one summon: the later link brings every copy of both sides; the earlier one
// then finds none left, and the opponent has no monster whose copy could come, so it selects
// nothing and nothing more moves.
TEST(SummonAnswers, TwoCopiesInOneChainSummonEachCopyOnce) {
  Copies c;
  Card second = c.board.Place(me, LOCATION_SZONE, kCopies);
  c.board.SummonByEffect(c.summoned).Respond(c.trap).Respond(second).Resolve();
  EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), 3);
  EXPECT_TRUE(c.their_copy.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 4);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

struct Twins {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTwins);
  Group fellows = Group::FromCards(
      {board.Place(me, LOCATION_HAND, kTwins), board.Place(me, LOCATION_DECK, kTwins)});
  Card seven = board.Place(me, LOCATION_HAND, {.code = 90000007, .level = 7, .attack = 2500});
  Group namesakes =
      board.Fill(me, LOCATION_DECK, 3, {.code = 90000007, .level = 7, .attack = 2500});
};

TEST(SummonAnswers, TwinsSummonsTwoNamesakesAndDealsTheirAttack) {
  Twins t;
  t.board.Affect(opponent, CARD_BLUEEYES_SPIRIT);  // only its own player's lock holds it back
  Play play = t.board.SummonByEffect(t.seven);
  Card watcher = t.board.PlaceTargetWatcher(opponent);
  play.Respond(t.trap).Respond(watcher).By(me).Choose({t.namesakes[0], t.namesakes[1]}).Resolve();
  for (int i : {0, 1}) EXPECT_TRUE(t.namesakes[i].IsOnField() && t.namesakes[i].IsControler(me));
  EXPECT_TRUE(t.fellows[0].IsLocation(LOCATION_GRAVE) && t.fellows[1].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 3000);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  Card fusion = t.board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card second = t.board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  t.board.SummonByEffect(fusion).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, second));
}

TEST(SummonAnswers, TwinsAnswersASummonThatWasNotTheLastThingToHappen) {
  Twins t;
  Card seven = t.seven;
  t.board
      .Do(me,
          [seven](const Call& call) {
            Duel::SpecialSummon(seven, call.tp);
            Duel::BreakEffect();
            Duel::Recover(call.tp, 100, REASON_EFFECT);
          })
      .Respond(t.trap)
      .By(me)
      .Choose({t.namesakes[0], t.namesakes[1]})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 3100);
}

TEST(SummonAnswers, TwinsSummonsNothingOnceItsTargetIsFaceDown) {
  Twins t;
  t.board.SummonByEffect(t.seven)
      .Respond(t.trap)
      .Meanwhile([&] { Duel::ChangePosition(t.seven, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// What befalls the Level 7 target while the link waits: turned face-down and up, or taken, it is
// still the face-up target, and two namesakes come to me; banished and returned, it is a new card,
// and nothing comes, but the Extra Deck lock is laid all the same.
TEST(SummonAnswers, TwinsSummonsWhileTheLinkStillHoldsItsTarget) {
  struct Case {
    WhileItWaits meanwhile;
    bool summons;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Twins t;
    Play play = t.board.SummonByEffect(t.seven).Respond(t.trap).Meanwhile(
        [&] { row.meanwhile.befalls(t.seven); });
    if (row.summons) (void)play.By(me).Choose({t.namesakes[0], t.namesakes[1]});
    play.Resolve();
    for (int i : {0, 1}) {
      EXPECT_EQ(t.namesakes[i].IsOnField() && t.namesakes[i].IsControler(me), row.summons);
    }
    EXPECT_EQ(Duel::GetLP(me), row.summons ? 3000 : 8000);
    Card fusion = t.board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Card second = t.board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    t.board.SummonByEffect(fusion).Resolve();
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, second));
  }
}

TEST(SummonAnswers, TwinsIsRefused) {
  for (int miss : {0, 1, 2}) {
    Twins t;
    if (miss == 0) t.board.Fill(me, LOCATION_MZONE, 3);
    if (miss == 1)
      Duel::SendtoGrave(Group::FromCards({t.namesakes[0], t.namesakes[1]}), REASON_RULE);
    if (miss == 2) Duel::SendtoGrave(t.fellows[1], REASON_RULE);
    t.board.SummonByEffect(t.seven).NeverOffering(t.trap).Resolve();
  }
}

TEST(SummonAnswers, MimicBecomesTheNormalSummonedWarrior) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kMimic);
  Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008, .level = 3});
  board.Summon(warrior).Respond(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE) && trap.IsControler(me));
  EXPECT_TRUE(trap.IsCode(90000008) && trap.IsLevel(3) && trap.IsType(TYPE_TRAP));
}

// The summon is asked for as a LIGHT Warrior Normal Monster with the summoned monster's name and
// Level.
// Only its own player's lock counts, also as the link resolves.
TEST(SummonAnswers, OnlyALockThatFitsTheMimicsCopyKeepsItBack) {
  struct Case {
    bool (*lock)(Effect, Card);
    Player locked;
    bool offered;
  };
  const Case cases[] = {{[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }, me, false},
                        {[](Effect, Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }, me, true},
                        {[](Effect, Card c) { return c.IsRace(RACE_WARRIOR); }, me, false},
                        {[](Effect, Card c) { return c.IsLevel(3); }, me, false},
                        {[](Effect, Card c) { return c.IsLevel(4); }, me, true},
                        {[](Effect, Card c) { return c.IsCode(90000008); }, me, false},
                        {[](Effect, Card c) { return c.IsCode(90000008); }, opponent, true}};
  for (auto [lock, locked, offered] : cases) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008, .level = 3});
    board.Affect(locked, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(lock);
    Play play = board.Summon(warrior);
    (offered ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_MZONE), offered);
  }
}

// A Warrior that went to the Graveyard as the cost of its own trigger before the Trap could answer
// is no longer the summoned monster: the Trap copies nothing of it and stays a Trap.
TEST(SummonAnswers, MimicCopiesNothingOfAWarriorThatWentOnBeforeItCouldAnswer) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kMimic);
  Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008, .level = 3});
  board.MovesItselfOn(warrior, EVENT_SUMMON_SUCCESS, Cost::SelfToGrave);
  Play play = board.Summon(warrior);
  (void)play.Trigger(warrior);
  play.Respond(trap).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(trap.IsLocation(LOCATION_MZONE));
}

// The Warrior's Level is judged at its summon: raised to 5 on the field, it is no Level 4 Warrior
// though it comes back to Level 4 in the Graveyard, where the cost of its own trigger sent it; a
// Level 4 one raised to 5 in the Graveyard was still summoned as one.
TEST(SummonAnswers, MimicJudgesTheWarriorAtItsSummon) {
  for (bool raised_on_field : {false, true}) {
    SCOPED_TRACE(raised_on_field ? "Level 5 at the summon" : "Level 5 in the Graveyard");
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008});
    if (raised_on_field) {
      MonstersEffect(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}),
                     LOCATION_SZONE, EFFECT_UPDATE_LEVEL, Side::You)
          .SetValue(1)
          .Register();
    }
    board.MovesItselfOn(warrior, EVENT_SUMMON_SUCCESS, [&board, raised_on_field](const Call& call) {
      if (call.IsProbe()) return call.Handler().IsAbleToGraveAsCost();
      Duel::SendtoGrave(call.Handler(), REASON_COST);
      if (!raised_on_field) board.Affect(call.Handler(), EFFECT_UPDATE_LEVEL, 1);
      return true;
    });
    Play play = board.Summon(warrior);
    (void)play.Trigger(warrior);
    if (raised_on_field) {
      play.NeverOffering(trap).Resolve();
    } else {
      play.Respond(trap).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) || trap.IsLocation(LOCATION_GRAVE));
    }
    EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(warrior.GetLevel(), raised_on_field ? 4 : 5);
  }
}

// A monster still where its summon left it is judged as it is when the Trap is offered: a Warrior
// raised to Level 5, or made a Zombie, by the cost of its own trigger is no Level 4 or lower
// Warrior, and a Fiend made a Warrior so is one.
TEST(SummonAnswers, MimicJudgesAMonsterThatStayedAsItIsNow) {
  struct Case {
    const char* what;
    Race race;
    Code code;
    Number value;
    bool offered;
  };
  for (const Case& row :
       {Case{"raised to Level 5", RACE_WARRIOR, EFFECT_UPDATE_LEVEL, 1, false},
        Case{"made a Zombie", RACE_WARRIOR, EFFECT_CHANGE_RACE, RACE_ZOMBIE, false},
        Case{"made a Warrior", RACE_FIEND, EFFECT_CHANGE_RACE, RACE_WARRIOR, true}}) {
    SCOPED_TRACE(row.what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    Card monster = board.Place(me, LOCATION_HAND, {.code = 90000008, .race = row.race});
    board.MovesItselfOn(monster, EVENT_SUMMON_SUCCESS, [&board, row](const Call& call) {
      if (!call.IsProbe()) board.Affect(call.Handler(), row.code, row.value);
      return true;
    });
    Play play = board.Summon(monster);
    (void)play.Trigger(monster);
    (row.offered ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(trap.IsLocation(LOCATION_MZONE), row.offered);
  }
}

// A cost that banishes the monster and returns it: the monster that comes back is a new card to the
// rules, and no longer the one summoned. With `moves` false, the cost leaves it where it is.
Callback ComesBackAsANewCard(bool moves) {
  return [moves](const Call& call) {
    if (!call.IsProbe() && moves) BanishAndReturn(call.Handler());
    return true;
  };
}

// Purge, Pitfall and Twins act on the summoned monster: one that was banished and returned by the
// cost of its own trigger before the Trap could answer is not answered, though it stands in the
// same zone with the same handle.
TEST(SummonAnswers, TheTargetingAnswersLeaveAMonsterThatCameBackBeforeTheyCouldAnswer) {
  for (bool moves : {false, true}) {
    SCOPED_TRACE(moves ? "banished and returned" : "staying");
    {
      Board board({.turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kPurge);
      Plain named = {.code = 90000031, .attack = 2000};
      Card monster = board.Place(opponent, LOCATION_HAND, named);
      Card in_deck = board.Place(opponent, LOCATION_DECK, named);
      board.MovesItselfOn(monster, EVENT_SUMMON_SUCCESS, ComesBackAsANewCard(moves));
      Play play = board.Summon(monster);
      (void)play.Trigger(monster);
      if (moves) {
        play.NeverOffering(trap).Resolve();
        EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK));
      } else {
        play.By(me).Respond(trap).Resolve();
        EXPECT_TRUE(in_deck.IsLocation(LOCATION_GRAVE));
      }
    }
    {
      Board board({.turn_player = opponent});
      Card trap = board.Place(me, LOCATION_SZONE, kPitfall);
      Card monster = board.Place(opponent, LOCATION_HAND, {.defense = 500});
      board.MovesItselfOn(monster, EVENT_SUMMON_SUCCESS, ComesBackAsANewCard(moves));
      Play play = board.Summon(monster);
      (void)play.Trigger(monster);
      if (moves) {
        play.NeverOffering(trap).Resolve();
        EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
      } else {
        play.By(me).Respond(trap).Resolve();
        EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
      }
    }
    {
      Twins t;
      t.board.MovesItselfOn(t.seven, EVENT_SPSUMMON_SUCCESS, ComesBackAsANewCard(moves));
      Play play = t.board.SummonByEffect(t.seven);
      (void)play.Trigger(t.seven);
      if (moves) {
        play.NeverOffering(t.trap).Resolve();
        EXPECT_EQ(Duel::GetLP(me), 8000);
      } else {
        play.Respond(t.trap).By(me).Choose({t.namesakes[0], t.namesakes[1]}).Resolve();
        EXPECT_EQ(Duel::GetLP(me), 3000);
      }
    }
  }
}

// What befalls the Warrior while the link waits: turned face-down and up, or taken, it is still the
// monster the link holds, and the Trap takes its name and its Level as they are then (raised in
// answer); banished and returned, it is a new card, and the Trap stays a Trap.
TEST(SummonAnswers, MimicCopiesTheWarriorThatItsLinkStillHolds) {
  struct Case {
    WhileItWaits meanwhile;
    bool copies;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008, .level = 3});
    board.Summon(warrior)
        .Respond(trap)
        .Meanwhile([&] {
          row.meanwhile.befalls(warrior);
          board.Affect(warrior, EFFECT_UPDATE_LEVEL, 1);
        })
        .Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_MZONE), row.copies);
    if (row.copies) {
      EXPECT_TRUE(trap.IsControler(me) && trap.IsCode(90000008) && trap.IsLevel(4));
    }
  }
}

// What made the summoned monster answerable changes while the link waits, and only what the
// resolution asks again counts: the Copies' monster grown above 1500 ATK still brings my copies,
// Purge's target grown above 2000 ATK still loses its copies, the Twins' target cut to Level 6
// still brings two namesakes, and the Mimic's Warrior made a Fiend is still copied.
TEST(SummonAnswers, TheAnswersAskAgainOnlyWhatTheirResolutionNames) {
  {
    Copies c;
    c.board.SummonByEffect(c.summoned)
        .Respond(c.trap)
        .Meanwhile([&] { c.board.Affect(c.summoned, EFFECT_UPDATE_ATTACK, 500); })
        .Resolve();
    EXPECT_EQ(c.mine.FilterCount(&Card::IsOnField), 3);
  }
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kPurge);
    Plain named = {.code = 90000033, .attack = 2000};
    Card monster = board.Place(opponent, LOCATION_HAND, named);
    Card in_deck = board.Place(opponent, LOCATION_DECK, named);
    board.Summon(monster)
        .By(me)
        .Respond(trap)
        .Meanwhile([&] { board.Affect(monster, EFFECT_UPDATE_ATTACK, 500); })
        .Resolve();
    EXPECT_TRUE(in_deck.IsLocation(LOCATION_GRAVE));
  }
  {
    Twins t;
    t.board.SummonByEffect(t.seven)
        .Respond(t.trap)
        .Meanwhile([&] { t.board.Affect(t.seven, EFFECT_CHANGE_LEVEL, 6); })
        .By(me)
        .Choose({t.namesakes[0], t.namesakes[1]})
        .Resolve();
    EXPECT_TRUE(t.namesakes[0].IsOnField() && t.namesakes[1].IsOnField());
    EXPECT_EQ(Duel::GetLP(me), 3000);
  }
  {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    Card warrior = board.Place(me, LOCATION_HAND, {.code = 90000008, .level = 3});
    board.Summon(warrior)
        .Respond(trap)
        .Meanwhile([&] { board.Affect(warrior, EFFECT_CHANGE_RACE, RACE_FIEND); })
        .Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE) && trap.IsCode(90000008) && trap.IsLevel(3));
  }
}

TEST(SummonAnswers, MimicIsRefused) {
  for (auto [summoner, plain] :
       {std::pair(me, Plain{.level = 5}), {me, Plain{.race = RACE_FIEND}}, {opponent, Plain{}}}) {
    Board board({.turn_player = summoner});
    Card trap = board.Place(me, LOCATION_SZONE, kMimic);
    board.Place(summoner, LOCATION_MZONE);  // a Tribute for the Level 5
    board.Summon(board.Place(summoner, LOCATION_HAND, plain)).NeverOffering(trap).Resolve();
  }
}

}  // namespace
