/*
 * Plays summons, attacks and destructions while a card in the Spell & Trap Zone watches them, and
 * checks when it answers and what it then does. Most boards start with that card already face-up;
 * a play is begun, the expected offers and choices are scripted on it, and Resolve runs it to the
 * end. Many tests use Meanwhile to change the watching card or the monster between activation and
 * resolution, often with a ready-made fate that is applied through befalls. The recurring question
 * is whether a card is still the same card when its link resolves.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBandBreaker = 14154221, kZoneBounce = 14839621, kPlainAvenger = 16165939,
                   kHandDraw = 17322533, kNormalRally = 21862633, kSummonStopper = 24348804,
                   kCasterLock = 25407643;

// Puts the card in place without playing its activation. Tests that are about the activation start
// from the hand or from a face-down card instead.
Card Faceup(Board& board, Player player, Passcode code) {
  return board.Place(player, LOCATION_SZONE, code, {.position = POS_FACEUP});
}

int Hand(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

TEST(SummonWatchingContinuous, OnlyTheBandOfMarkedSummonsIsAnswered) {
  // Both edges of the band and the first values outside it: 150 and 179 are answered, 149 and 180
  // are not.
  for (auto [offset, answered] : {std::pair(150, true), {179, true}, {149, false}, {180, false}}) {
    SCOPED_TRACE(offset);
    Board board;
    Card spell = Faceup(board, me, kBandBreaker);
    Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(opponent, LOCATION_HAND);
    // The offset is used as the summon type itself, since the band covers plain numbers and not
    // only named types.
    SummonOptions options = {.type = static_cast<SummonType>(offset)};
    if (answered) {
      board.SummonByEffect(monster, options).Trigger(spell).Choose({victim}).Resolve();
      EXPECT_FALSE(victim.IsOnField());
    } else {
      // No offer is scripted for a value outside the band; the victim staying on the field shows
      // that nothing happened.
      board.SummonByEffect(monster, options).Resolve();
      EXPECT_TRUE(victim.IsOnField());
    }
  }
}

TEST(SummonWatchingContinuous, TheBandBreakerIsOnceATurnAndMayBeDeclined) {
  Board board;
  Card spell = Faceup(board, me, kBandBreaker);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  SummonOptions options = {.type = static_cast<SummonType>(160)};
  // Declining does not spend the turn's use: the next summon in the same turn is offered again.
  board.SummonByEffect(board.Place(me, LOCATION_HAND), options).Decline(spell).Resolve();
  EXPECT_TRUE(victim.IsOnField());
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(board.Place(me, LOCATION_HAND), options)
      .Trigger(spell)
      .Choose({victim})
      .Respond(watcher)
      .Resolve();
  EXPECT_FALSE(victim.IsOnField());
  // The watcher's answer leaves its controller at 8100, 100 above the usual 8000, which shows that
  // the victim was targeted at activation.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.SummonByEffect(board.Place(me, LOCATION_HAND), options).NeverOffering(spell).Resolve();
}

TEST(SummonWatchingContinuous, TheBandBreakerDestroysNothingOnceItHasLeft) {
  Board board;
  Card spell = Faceup(board, me, kBandBreaker);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  // The effect has been activated and its target chosen, yet it needs its own card still on the
  // field when it resolves.
  board.SummonByEffect(board.Place(me, LOCATION_HAND), {.type = static_cast<SummonType>(160)})
      .Trigger(spell)
      .Choose({victim})
      .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(victim.IsOnField());
}

TEST(SummonWatchingContinuous, AnEffectMonsterInTheChosenZoneGoesBackWithTheCard) {
  struct Case {
    Plain monster;
    int zone;
    Position position;
    bool returned;
  };
  // The first row fits in every way. Each of the others changes one thing: the zone, the face-down
  // position, or the monster not being an Effect Monster.
  const Case cases[] = {
      {{.type = TYPE_EFFECT}, 2, POS_FACEUP_ATTACK, true},
      {{.type = TYPE_EFFECT}, 3, POS_FACEUP_ATTACK, false},
      {{.type = TYPE_EFFECT}, 2, POS_FACEDOWN_DEFENSE, false},
      {{}, 2, POS_FACEUP_ATTACK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kZoneBounce);
    // The opponent's Monster Zones sit 16 bits above the player's in the mask, so bit 18 is the
    // opponent's zone 2. InZone below counts from the side of the summoned monster and takes a
    // plain 2.
    board.Activate(spell).ChooseZones(Zones{1} << (16 + 2)).Resolve();
    Card monster = board.Place(opponent, LOCATION_HAND, c.monster);
    board.SummonByEffect(monster, {.position = c.position}).InZone(c.zone).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_HAND), c.returned);
    // The spell and the monster go back together or not at all.
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), c.returned);
  }
}

TEST(SummonWatchingContinuous, TheZoneMayBeOnEitherSideButMustBeFree) {
  // Five monsters fill a side. One full side still leaves a zone to choose on the other; with both
  // full the card cannot be activated.
  for (auto [mine, theirs, offered] : {std::tuple(5, 0, true), {0, 5, true}, {5, 5, false}}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, mine);
    board.Fill(opponent, LOCATION_MZONE, theirs);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kZoneBounce)), offered);
  }
}

TEST(SummonWatchingContinuous, TheZoneIsSeenFromItsController) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kZoneBounce);
  board.Activate(spell).ChooseZones(Zones{1} << 0).Resolve();
  Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  // Zone 0 on the opponent's side has the same number as the chosen zone but is a different one,
  // so this monster stays.
  board.SummonByEffect(theirs).InZone(0).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
  Card mine = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  // Bit 0 is the player's own zone 0, the one that was chosen, so this summon sends both cards
  // back.
  board.SummonByEffect(mine).InZone(0).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

// The monster summoned to the zone is sent back only while it is still the card that was
// summoned: one banished and returned to the zone while the link waits is a new card, and nothing
// moves; one turned face-down and up again, or taken, is still that card.
TEST(SummonWatchingContinuous, TheZoneBouncesOnlyTheMonsterStillAsSummoned) {
  for (auto [fate, returned] :
       {std::pair(kBanishedAndReturned, false), {kTurnedFaceDownAndUp, true}}) {
    SCOPED_TRACE(fate.what);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kZoneBounce);
    board.Activate(spell).ChooseZones(Zones{1} << (16 + 2)).Resolve();
    Card monster = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
    board.SummonByEffect(monster)
        .InZone(2)
        .Meanwhile([&, fate = fate] { fate.befalls(monster); })
        .Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_HAND), returned);
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), returned);
  }
}

TEST(SummonWatchingContinuous, APlainMonsterSummonedLetsYouDestroyAnOpposingCard) {
  Board board;
  Card spell = Faceup(board, me, kPlainAvenger);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card summoned = board.Place(opponent, LOCATION_HAND);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // The choice holds the opponent's cards, the newly summoned monster among them, and leaves out
  // the player's own spell.
  board.SummonByEffect(summoned)
      .Trigger(spell)
      .Offering({theirs, summoned, watcher})
      .Choose({theirs})
      .Respond(watcher)
      .Resolve();
  EXPECT_FALSE(theirs.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(mine.IsOnField());
  // The monster summoned before is still there to be destroyed, so this refusal does not come from
  // a lack of targets.
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(spell).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT}))
      .NeverOffering(spell)
      .Resolve();
}

TEST(SummonWatchingContinuous, DestroyedByTheOpponentItBringsAPlainMonster) {
  // Only who destroys the card matters: the opponent's destruction is answered even when the card
  // was face-down, the player's own is not.
  for (auto [by, faceup, offered] :
       {std::tuple(opponent, true, true), {opponent, false, true}, {me, true, false}}) {
    Board board;
    Card spell =
        faceup ? Faceup(board, me, kPlainAvenger) : board.Place(me, LOCATION_SZONE, kPlainAvenger);
    Card plain = board.Place(me, LOCATION_GRAVE);
    // This Effect Monster and the banished monster after it are decoys: one has the wrong type,
    // the other lies outside the hand, Deck and Graveyard.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
    board.Place(me, LOCATION_REMOVED);
    if (offered) {
      board.Destroy(by, spell).Trigger(spell).Choose({plain}).Resolve();
      EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
    } else {
      board.Destroy(by, spell).NeverOffering(spell).Resolve();
      EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(SummonWatchingContinuous, TheRevivalSurvivesMoreAfterTheDestruction) {
  Board board;
  Card spell = Faceup(board, me, kPlainAvenger);
  Card plain = board.Place(me, LOCATION_DECK);
  Card after = board.Place(opponent, LOCATION_HAND);
  // More happens in the same effect after the destruction, which is thus not the last event; the
  // revival must be offered all the same.
  board.DestroyAmidEffect(opponent, spell, after).Trigger(spell).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
}

// The revival is declared for no player, also from the opponent's copy.
TEST(SummonWatchingContinuous, TheRevivalIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = Faceup(board, opponent, kPlainAvenger);
  board.Place(opponent, LOCATION_DECK);
  // The declaration is inspected after the activation and before the resolution, while the link
  // that carries it is still waiting.
  board.Destroy(me, spell)
      .Trigger(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE);
      })
      .Resolve();
}

TEST(SummonWatchingContinuous, OnlyOneCopyBringsAMonsterEachTurn) {
  Board board;
  Card first = Faceup(board, me, kPlainAvenger), second = Faceup(board, me, kPlainAvenger);
  // Two monsters, so that one is left in the Deck for the second copy and its refusal comes from
  // the limit alone.
  board.Fill(me, LOCATION_DECK, 2);
  board.Destroy(opponent, first).Trigger(first).ChooseAny().Resolve();
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(SummonWatchingContinuous, ASingleMonsterFromYourHandDraws) {
  Board board;
  Card spell = Faceup(board, me, kHandDraw);
  Card monster = board.Place(me, LOCATION_HAND);
  // Counted with the monster still in hand; summoning it takes one away and the draw gives one
  // back.
  int hand = Hand(me);
  board.SummonByEffect(monster).Trigger(spell).Resolve();
  EXPECT_EQ(Hand(me), hand);  // one out, one drawn
  // Another single monster from the hand would qualify, but the draw has been used this turn.
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(spell).Resolve();
  board.EndTurn().Resolve();
  // The card leaves in its controller's End Phase unless it drew that turn, so the draw above is
  // what keeps it here.
  EXPECT_TRUE(spell.IsOnField());
}

TEST(SummonWatchingContinuous, TheHandDrawDrawsNothingOnceItHasLeft) {
  Board board;
  Card spell = Faceup(board, me, kHandDraw);
  Card monster = board.Place(me, LOCATION_HAND);
  int hand = Hand(me);
  board.SummonByEffect(monster)
      .Trigger(spell)
      .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  // The monster has left the hand and nothing replaces it: the draw needs its card on the field at
  // resolution.
  EXPECT_EQ(Hand(me), hand - 1);
}

TEST(SummonWatchingContinuous, ADrawForACardTurnedFaceDownMeanwhileKeepsItNotOnceActivatedAgain) {
  Board board;
  Card spell = Faceup(board, me, kHandDraw);
  Card monster = board.Place(me, LOCATION_HAND);
  int hand = Hand(me);
  // Turning face-down does not stop the draw, unlike leaving the field.
  board.SummonByEffect(monster)
      .Trigger(spell)
      .Meanwhile([&] { Duel::ChangePosition(spell, POS_FACEDOWN); })
      .Resolve();
  EXPECT_EQ(Hand(me), hand);  // it drew all the same
  // Activated anew, the card no longer counts as having drawn this turn, so the End Phase sends it
  // to the Graveyard.
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(SummonWatchingContinuous, ASummonFollowedByMoreIsStillAnswered) {
  for (Passcode code : {kBandBreaker, kHandDraw, kNormalRally}) {
    SCOPED_TRACE(code);
    Board board;
    Card spell = Faceup(board, me, code);
    Card monster = board.Place(me, LOCATION_HAND);
    Card victim = board.Place(opponent, LOCATION_MZONE);
    // The summon is followed by a break and a gain of life, so it is not the last event when the
    // chance to answer comes. The type 150 is there for the band breaker, which ignores summons
    // outside its band.
    auto summon = [monster](const Call& call) {
      Duel::SpecialSummon(monster, call.tp, {.type = static_cast<SummonType>(150)});
      Duel::BreakEffect();
      Duel::Recover(call.tp, 100, REASON_EFFECT);
    };
    Play play = board.Do(me, summon).Trigger(spell);
    if (code == kBandBreaker) {
      play.Choose({victim}).Resolve();
      EXPECT_FALSE(victim.IsOnField());
    } else {
      play.Resolve();
      // The monster was the only card in hand: 1 - 1 + 1 drawn is 1.
      EXPECT_EQ(Hand(me), 1);
    }
  }
}

// None of these summons may draw: two monsters at once, one given to the opponent's field, and one
// that comes from the Graveyard. Since the card never draws, the test also shows whose End Phase
// removes it.
TEST(SummonWatchingContinuous, NoDrawForTwoAtOnceOrForTheOpponentsField) {
  Board board({.turn_player = opponent});
  Card spell = Faceup(board, me, kHandDraw);
  Group two = Group(board.Place(me, LOCATION_HAND)) + board.Place(me, LOCATION_HAND);
  board.Do(me, [two](const Call&) { Duel::SpecialSummon(two, me); }).NeverOffering(spell).Resolve();
  Card given = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(given, {.to = opponent}).NeverOffering(spell).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE)).NeverOffering(spell).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsOnField());  // not in the opponent's End Phase
  // The player's own End Phase, in a turn without a draw, sends the card away.
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(SummonWatchingContinuous, ADrawInTheDrawPhaseKeepsTheCardThroughThatTurn) {
  Board board({.turn_player = opponent});
  Card spell = Faceup(board, me, kHandDraw);
  Card monster = board.Place(me, LOCATION_HAND);
  // A trap that can Special Summon the monster at a moment the test picks, here the Draw Phase,
  // where the player could not otherwise start it.
  Card quick = board.PlaceQuick(me, TYPE_TRAP, {.operation = [monster](const Call& call) {
                                  Duel::SpecialSummon(monster, call.tp);
                                }});
  // Ends the opponent's turn and goes on into the player's, where the trap is used as soon as the
  // phase is the Draw Phase.
  board.EndTurn()
      .By(me)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, quick)
      .Trigger(spell)
      .Resolve();
  // The flag under the card's own passcode records the draw. It has to last from the Draw Phase to
  // the End Phase of the same turn, or the card would be sent away there.
  EXPECT_TRUE(spell.HasFlagEffect(kHandDraw));
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsOnField());
}

TEST(SummonWatchingContinuous, YourNormalMonsterSummonDrawsOnceATurn) {
  Board board;
  Card spell = Faceup(board, me, kNormalRally);
  Card normal = board.Place(me, LOCATION_HAND);
  int hand = Hand(me);
  board.Summon(normal).Trigger(spell).Resolve();
  EXPECT_EQ(Hand(me), hand);
  // The same kind of summon is answered in a later turn, so here only the limit of once a turn
  // refuses it.
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(spell).Resolve();
  // Two turn ends reach the player's next turn with a fresh use. The Token, the Effect Monster and
  // the opponent's monster are then refused for what they are, not because the use is spent.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.type = TYPE_TOKEN}))
      .NeverOffering(spell)
      .Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT}))
      .NeverOffering(spell)
      .Resolve();
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).NeverOffering(spell).Resolve();
  // Still offered after the three refusals above: a summon that does not qualify leaves the use
  // untouched.
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Trigger(spell).Resolve();
}

TEST(SummonWatchingContinuous, AMonsterMadeWithANormalMaterialTakesItsOpponentsAttack) {
  struct Case {
    CardType type;
    SummonType summon;
    CardType material;
    int attack;
  };
  // The attacker starts at 1000 and the monster it attacks has 1500, so a gain gives 2500. A Link
  // Monster gets nothing even with a Normal material, nor does a Fusion Monster made with an
  // Effect material.
  const Case cases[] = {
      {TYPE_FUSION, SUMMON_TYPE_FUSION, TYPE_NORMAL, 2500},
      {TYPE_SYNCHRO, SUMMON_TYPE_SYNCHRO, TYPE_NORMAL, 2500},
      {TYPE_XYZ, SUMMON_TYPE_XYZ, TYPE_NORMAL, 2500},
      {TYPE_LINK, SUMMON_TYPE_LINK, TYPE_NORMAL, 1000},
      {TYPE_FUSION, SUMMON_TYPE_FUSION, TYPE_EFFECT, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Board board;
    Card spell = Faceup(board, me, kNormalRally);
    // The monster made is an Effect Monster itself, so only its material can earn it the bonus.
    Card made = board.Place(me, LOCATION_EXTRA, {.type = c.type | TYPE_EFFECT});
    Card material = board.Place(me, LOCATION_GRAVE, {.type = c.material});
    board
        .Do(me,
            [=](const Call& call) {
              // The material has to be set before the summon, so that it is already known when the
              // summon is answered.
              made.SetMaterial(material);
              Duel::SpecialSummon(made, call.tp, {.type = c.summon});
            })
        .Resolve();
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    if (c.attack > 1000) {
      board.Attack(made, theirs).Trigger(spell).Resolve();
    } else {
      board.Attack(made, theirs).NeverOffering(spell).Resolve();
    }
    EXPECT_EQ(made.GetAttack(), c.attack);
  }
}

TEST(SummonWatchingContinuous, AHighNormalMonsterGainsWhenAttackedOnceATurn) {
  Board board({.turn_player = opponent});
  Card spell = Faceup(board, me, kNormalRally);
  Card mine = board.Place(me, LOCATION_MZONE, {.level = 5, .attack = 1000, .defense = 3000},
                          {.position = POS_FACEUP_DEFENSE});
  // Level 4 is just under the Level 5 that qualifies. It is attacked first, while the use of the
  // turn is still free, so that the refusal must come from its Level.
  Card low = board.Place(me, LOCATION_MZONE, {.level = 4}, {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(first, low).NeverOffering(spell).Resolve();
  board.Attack(second, mine).Trigger(spell).Resolve();
  // Its own 1000 and the attacker's 1200. The bonus is gone again after the turn ends.
  EXPECT_EQ(mine.GetAttack(), 2200);
  board.Attack(third, mine).NeverOffering(spell).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(SummonWatchingContinuous, TheRallyGivesNoAttackOnceItHasLeft) {
  Board board;
  Card spell = Faceup(board, me, kNormalRally);
  Card mine = board.Place(me, LOCATION_MZONE, {.level = 5, .attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // With the card gone at resolution the Attack stays at 2000, where the bonus would have made it
  // 3000.
  board.Attack(mine, theirs)
      .Trigger(spell)
      .Meanwhile([&] { Duel::Destroy(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(mine.GetAttack(), 2000);
}

TEST(SummonWatchingContinuous, TheStopperNeedsYouToHaveNoSpecialSummonedMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSummonStopper);
  // Placed as already Special Summoned, with no summon played, which is enough to bar the
  // activation.
  board.Place(me, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(SummonWatchingContinuous, ActivatedInAnswerItMayTurnTheSummonedToDefense) {
  for (bool yes : {true, false}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSummonStopper);
    Card earlier = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
    // This monster arrives while the trap is still face-down, so its later loss of effects shows
    // that the trap also reaches monsters Special Summoned earlier in the turn.
    board.SummonByEffect(earlier).Resolve();
    Card monster = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
    Play play =
        board.SummonByEffect(monster).RespondWhen([monster] { return monster.IsOnField(); }, trap);
    (yes ? play.Yes() : play.No()).Resolve();
    // The answer decides only the position. The effects of both monsters are negated whether it is
    // Yes or No.
    EXPECT_EQ(monster.IsDefensePos(), yes);
    EXPECT_TRUE(earlier.IsDisabled());
    EXPECT_TRUE(monster.IsDisabled());
  }
}

TEST(SummonWatchingContinuous, EachFaceUpAttackingEffectMonsterSummonedDefends) {
  Board board;
  Faceup(board, me, kSummonStopper);
  Card effect = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card plain = board.Place(me, LOCATION_HAND);
  // Both monsters arrive in one summon and are judged one by one: the Effect Monster is turned,
  // the Normal Monster is not. They belong to the trap's own controller, who is not spared.
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(Group(effect) + plain, call.tp); })
      .Resolve();
  EXPECT_TRUE(effect.IsDefensePos());
  EXPECT_TRUE(plain.IsAttackPos());
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  // A Normal Summoned Effect Monster is neither turned nor negated.
  board.Summon(normal).Resolve();
  EXPECT_TRUE(normal.IsAttackPos());
  EXPECT_FALSE(normal.IsDisabled());
  board.EndTurn().Resolve();
  // The negation ends with the turn in which the monster was summoned.
  EXPECT_FALSE(effect.IsDisabled());
}

// An earlier link's cost banishes the summoned monster and puts it back before the stopper's link
// is made, by its trigger face-up or by its activation in answer: the monster on the field is a new
// card, not one that was Special Summoned, and keeps its Attack Position; no question is asked.
TEST(SummonWatchingContinuous, TheStopperPassesOverAMonsterThatMovedOnBeforeItsLink) {
  for (bool activated : {false, true}) {
    SCOPED_TRACE(activated);
    Board board({.turn_player = opponent});
    Card trap = activated ? board.Place(me, LOCATION_SZONE, kSummonStopper)
                          : Faceup(board, me, kSummonStopper);
    Card monster = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
    // This card's trigger answers the same summon and pays its cost first, so the monster has
    // already gone and come back when the stopper's link is made.
    BanishesAndReturnsOn(board.Place(opponent, LOCATION_MZONE), EVENT_SPSUMMON_SUCCESS, monster);
    Play play = board.SummonByEffect(monster);
    if (activated) {
      play.RespondWhen([monster] { return monster.IsOnField(); }, trap).Resolve();
      // Proves that the trap was really activated; otherwise the unchanged position below would
      // show nothing.
      EXPECT_TRUE(trap.IsFaceup());
    } else {
      play.Resolve();
    }
    ASSERT_TRUE(monster.IsOnField());
    EXPECT_TRUE(monster.IsAttackPos());
  }
}

TEST(SummonWatchingContinuous, TheOpponentsSummonsAreLockedWhileOnlyYouHaveSpells) {
  struct Case {
    bool other_spell, their_spell;
    Race race;
    bool locked;
  };
  // The second row shows that the lock card does not count as the Spell it needs beside it. The
  // third gives the opponent a Spell too, and the fourth summons a Spellcaster; either one lifts
  // the lock.
  const Case cases[] = {
      {true, false, RACE_WARRIOR, true},
      {false, false, RACE_WARRIOR, false},
      {true, true, RACE_WARRIOR, false},
      {true, false, RACE_SPELLCASTER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Board board({.turn_player = opponent});
    Faceup(board, me, kCasterLock);
    // The lock card destroys itself when its controller has no Spellcaster, so each board needs
    // one.
    board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
    if (c.other_spell) board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    if (c.their_spell)
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(opponent, LOCATION_HAND, {.race = c.race});
    board.Summon(monster).Resolve();
    EXPECT_EQ(board.CanAttack(monster), !c.locked);
    // A locked monster can neither attack nor activate its effects; both are checked, as they are
    // separate effects.
    EXPECT_EQ(static_cast<bool>(monster.IsHasEffect(EFFECT_CANNOT_TRIGGER)), c.locked);
  }
}

// An earlier link's cost banishes the summoned monster and returns it before the lock's link is
// made: the monster on the field is a new card, not the one summoned, and is not locked.
TEST(SummonWatchingContinuous, TheLockPassesOverAMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Faceup(board, me, kCasterLock);
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card monster = board.Place(opponent, LOCATION_HAND);
  // Tied to the Normal Summon event, since that is how the monster arrives here.
  BanishesAndReturnsOn(board.Place(opponent, LOCATION_MZONE), EVENT_SUMMON_SUCCESS, monster);
  board.Summon(monster).Resolve();
  // The monster has to be back on the field, or the missing lock would only mean that it is gone.
  ASSERT_TRUE(monster.IsOnField());
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  EXPECT_TRUE(board.CanAttack(monster));
}

// The summoned monster meets with something while the lock's link waits: it is locked only if at
// resolution it is still the card summoned, face-up and controlled by the opponent.
TEST(SummonWatchingContinuous, TheLockReadsTheMonsterAsItIsAtResolution) {
  for (auto [fate, locked] : {std::pair(kLeftAlone, true),
                              {kTurnedFaceDownAndUp, true},
                              {kTaken, false},
                              {kBanishedAndReturned, false},
                              {kSentToTheHand, false}}) {
    SCOPED_TRACE(fate.what);
    Board board({.turn_player = opponent});
    Card lock = Faceup(board, me, kCasterLock);
    board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card monster = board.Place(opponent, LOCATION_HAND);
    // The lock's link is named here, though it leaves no choice, so that the fate falls after the
    // link is made and before it resolves.
    board.Summon(monster).Forced(lock).Meanwhile([&] { fate.befalls(monster); }).Resolve();
    EXPECT_EQ(static_cast<bool>(monster.IsHasEffect(EFFECT_CANNOT_TRIGGER)), locked);
    EXPECT_EQ(static_cast<bool>(monster.IsHasEffect(EFFECT_CANNOT_ATTACK)), locked);
  }
}

TEST(SummonWatchingContinuous, YourOwnSummonsAreNotLockedAndTheCardNeedsASpellcaster) {
  Board board;
  Card lock = Faceup(board, me, kCasterLock);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card mine = board.Place(me, LOCATION_HAND);
  board.Summon(mine).Resolve();
  // Everything the lock asks for is there: a Spellcaster, a second Spell, and no Spell of the
  // opponent. Only the side of the summoned monster spares it.
  EXPECT_TRUE(board.CanAttack(mine));
  // Without its Spellcaster the lock does not stay on the field.
  board.Destroy(opponent, caster).Resolve();
  EXPECT_FALSE(lock.IsOnField());
}

// The activation names its Special Summon hint once, as the one mask read in both turns.
TEST(SummonWatchingContinuous, TheSummonStopperGivesItsSummonHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kSummonStopper), EFFECT_TYPE_ACTIVATE,
                    LOCATION_NONE, TIMING_SPSUMMON, TIMING_SPSUMMON);
}

// The bonus goes to your monster only while both monsters are still in the battle that the Rally
// answered: one banished and returned while the link waits is out of that battle, and neither
// monster gains anything. A monster turned face-down and up again, or taken, is still in it, and
// your monster, the one that fought on your side, gains: never the opponent's.
TEST(SummonWatchingContinuous, TheRallyGivesNothingOnceEitherMonsterLeftTheBattle) {
  // One fate for one of the two monsters. With to_mine it befalls the player's monster, otherwise
  // the opponent's; replayed marks the rows where the attack target has left the opponent's field,
  // so that the attacker is asked again; gained is the Attack expected on top of 2000.
  struct Case {
    WhileItWaits fate;
    bool to_mine, replayed;
    int gained;
  };
  for (const Case& c : {Case{kTurnedFaceDownAndUp, true, false, 1000},
                        {kTurnedFaceDownAndUp, false, false, 1000},
                        {kBanishedAndReturned, true, false, 0},
                        {kBanishedAndReturned, false, true, 0},
                        {kTaken, true, false, 1000},
                        {kTaken, false, true, 1000}}) {
    SCOPED_TRACE(std::string(c.fate.what) + (c.to_mine ? " (yours)" : " (theirs)"));
    Board board;
    Card spell = Faceup(board, me, kNormalRally);
    Card mine = board.Place(me, LOCATION_MZONE, {.level = 5, .attack = 2000});
    // In Defense Position with 2500 Defense, yet the bonus is its Attack: 2000 + 1000 makes 3000.
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 2500},
                              {.position = POS_FACEUP_DEFENSE});
    Play play = board.Attack(mine, theirs).Trigger(spell).Meanwhile([&] {
      c.fate.befalls(c.to_mine ? mine : theirs);
    });
    if (c.replayed) (void)play.No();  // the attack is not aimed again
    play.Resolve();
    // In the row where the player's monster is taken, it is under the opponent's control by now
    // and still gains the 1000.
    EXPECT_EQ(mine.GetAttack(), 2000 + c.gained);
    // The bonus must not land on the opponent's monster, even when both monsters are on the same
    // side at resolution.
    EXPECT_EQ(theirs.GetAttack(), 1000);
  }
}

}  // namespace
