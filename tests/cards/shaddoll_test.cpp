#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kWaterFusion = 19261966, kLightFusion = 20366274, kFusionCard = 21011044,
                   kReviver = 23912837, kCaller = 24635329, kDestroyer = 30328508;
constexpr Code kAnyAttribute = Code{4904633};

const Plain kShaddoll = {.setcodes = {SET_SHADDOLL}, .attribute = ATTRIBUTE_DARK};
const Plain kShaddollTrap = {.type = TYPE_TRAP, .setcodes = {SET_SHADDOLL}};

const Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// The flip destroys any monster on the field, its own card included, and the card's other effect
// is spent with it: sent to the Graveyard by an effect the same turn, it is offered nothing.
TEST(Shaddoll, TheDestroyerFlipsToDestroyAnyMonster) {
  for (bool itself : {false, true}) {
    Board board;
    Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer, kSet);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.Place(me, LOCATION_DECK, kShaddoll);
    board.Reposition(destroyer)
        .Trigger(destroyer)
        .Choose({itself ? destroyer : theirs})
        .Respond(watcher)
        .NoLongerOffering(destroyer)
        .Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), !itself);
    EXPECT_EQ(destroyer.IsLocation(LOCATION_GRAVE), itself);
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
}

// Flipped by an effect that goes on after the flip, it still destroys.
TEST(Shaddoll, TheDestroyerAnswersAFlipInTheMiddleOfAnEffect) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer, kSet);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card sent = board.Place(opponent, LOCATION_HAND);
  board.ChangePositionAmidEffect(opponent, destroyer, POS_FACEUP_DEFENSE, sent)
      .Trigger(destroyer)
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// Sent to the Graveyard by a card effect, it sends a Shaddoll card of another name from the Deck;
// destroyed by battle it does nothing. The count is by name: a second copy is then spent too.
TEST(Shaddoll, TheDestroyerFillsTheGraveyardWhenAnEffectSendsIt) {
  Board board;
  Card destroyer = board.Place(me, LOCATION_MZONE, kDestroyer);
  Card second = board.Place(me, LOCATION_MZONE, kDestroyer, kSet);
  Card trap = board.Place(me, LOCATION_DECK, kShaddollTrap);
  board.Place(me, LOCATION_DECK, kDestroyer);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  board.Destroy(opponent, destroyer).Trigger(destroyer).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  board.Reposition(second).NeverOffering(second).Resolve();

  Board battle({.turn_player = opponent});
  Card defender = battle.Place(me, LOCATION_MZONE, kDestroyer, {.position = POS_FACEUP_ATTACK});
  battle.Place(me, LOCATION_DECK, kShaddollTrap);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(attacker, defender).NeverOffering(defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// The flip summons a Shaddoll monster from the hand in Defense Position: face-down it is shown to
// the opponent, face-up it is not. A monster of another family is not offered.
TEST(Shaddoll, TheCallerSummonsInDefenseAndShowsAFaceDownMonster) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE}) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller, kSet);
    Card shaddoll = board.Place(me, LOCATION_HAND, kShaddoll);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
    board.Reposition(caller)
        .Trigger(caller)
        .Offering({shaddoll})
        .Choose({shaddoll})
        .InPosition(position)
        .Resolve();
    EXPECT_TRUE(shaddoll.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(shaddoll.IsPosition(position));
    EXPECT_EQ(board.WasShown(shaddoll, opponent), position == POS_FACEDOWN_DEFENSE);
    // Its effects are spent with the flip: flipped again, or sent by an effect, it does nothing.
    board.Place(me, LOCATION_HAND, kShaddoll);
    board.ChangePosition(me, caller, POS_FACEDOWN_DEFENSE).Resolve();
    board.ChangePosition(opponent, caller, POS_FACEUP_DEFENSE).NeverOffering(caller).Resolve();
    board.Destroy(opponent, caller).NeverOffering(caller).Resolve();
  }
}

// Sent by an effect, it sends a Shaddoll monster from the hand: every monster its player controls
// this turn, one summoned afterwards too, gains 100 ATK and DEF per printed Level, until the End
// Phase. The opponent's monsters gain nothing.
TEST(Shaddoll, TheCallerBoostsItsPlayersMonstersByThePrintedLevel) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 500});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card fuel = board.Place(me, LOCATION_HAND, {.setcodes = {SET_SHADDOLL}, .level = 4});
  board.Place(me, LOCATION_HAND, {.level = 6});
  board.Destroy(opponent, caller).Trigger(caller).Choose({fuel}).Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetAttack(), 1400);
  EXPECT_EQ(mine.GetDefense(), 900);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  Card later = board.Place(me, LOCATION_HAND, {.attack = 0});
  board.Summon(later).Resolve();
  EXPECT_EQ(later.GetAttack(), 400);
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

// Each Fusion monster takes a Shaddoll monster and a monster of its own Attribute.
TEST(Shaddoll, TheFusionMonstersTakeAShaddollAndTheirAttribute) {
  for (auto [code, attribute] :
       {std::pair{kWaterFusion, ATTRIBUTE_WATER}, {kLightFusion, ATTRIBUTE_LIGHT}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
    Card fusion = board.Place(me, LOCATION_EXTRA, code);
    Card shaddoll = board.Place(me, LOCATION_MZONE, kShaddoll);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
    EXPECT_FALSE(board.CanActivate(card)) << code;
    Card other = board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    board.Activate(card)
        .Choose(fusion)
        .Offering({shaddoll, other})
        .Choose({shaddoll, other})
        .Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE)) << code;
  }
}

// The Fusion card takes its materials from the field and the Graveyard, banishes them, and the
// monster cannot attack directly. A monster with the substitute mark stands for the WATER material;
// a Shaddoll WATER monster alone is not both materials.
TEST(Shaddoll, TheFusionCardBanishesMaterialsFromTheFieldAndGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, kWaterFusion);
  Card both =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SHADDOLL}, .attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(board.CanActivate(card));
  Card marked = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Affect(marked, kAnyAttribute);
  board.Activate(card)
      .Inspect(
          [] { ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, me, LOCATION_MZONE | LOCATION_GRAVE); })
      .Choose(fusion)
      .Choose({both, marked})
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(both.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(marked.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fusion.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
}

// In the opponent's Main Phase too, not in the Battle Phase; once per turn by name. Then the
// opponent's face-up monster sharing an Attribute may be sent, if the player wants it.
TEST(Shaddoll, TheFusionCardAnswersInEitherMainPhaseAndSendsASharedAttribute) {
  for (bool yes : {true, false}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
    Card copy = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
    Card fusion = board.Place(me, LOCATION_EXTRA, kLightFusion);
    Card shaddoll = board.Place(me, LOCATION_MZONE, kShaddoll);
    Card material = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    Card light = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT}, kSet);
    auto play = board.Do(opponent, [](const Call&) {})
                    .By(me)
                    .Respond(card)
                    .Choose(fusion)
                    .Choose({shaddoll, material});
    if (yes) {
      play.Yes().Offering({light}).Choose({light}).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(light.IsLocation(LOCATION_GRAVE), yes);
    board.Place(me, LOCATION_MZONE, kShaddoll);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(me, LOCATION_EXTRA, kLightFusion);
    EXPECT_FALSE(board.CanActivate(copy));
  }
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kLightFusion);
  board.Place(me, LOCATION_MZONE, kShaddoll);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_TRUE(board.CanActivate(card));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(card));
}

// With its player under the Spirit Elimination rule the Graveyard gives no materials.
TEST(Shaddoll, TheFusionCardTakesOnlyFieldMaterialsUnderSpiritElimination) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFusionCard, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, kLightFusion);
  Card shaddoll = board.Place(me, LOCATION_MZONE, kShaddoll);
  Card buried = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  EXPECT_FALSE(board.CanActivate(card));
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(card)
      .Choose(fusion)
      .Offering({shaddoll, light})
      .Choose({shaddoll, light})
      .Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

// While the WATER Fusion monster is on the field, neither player Special Summons from the hand or
// Graveyard by a Spell or Trap effect; from the Deck, or by a monster effect, they may.
TEST(Shaddoll, TheWaterFusionLocksSpellAndTrapSummonsFromHandAndGraveyard) {
  struct Case {
    Player summoner;
    Location from;
    CardType by;
    bool allowed;
  };
  for (Case c : {Case{me, LOCATION_HAND, TYPE_SPELL, false},
                 {opponent, LOCATION_GRAVE, TYPE_TRAP, false},
                 {me, LOCATION_DECK, TYPE_SPELL, true},
                 {opponent, LOCATION_HAND, TYPE_MONSTER, true}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kWaterFusion);
    Card monster = board.Place(c.summoner, c.from, Plain{});
    board
        .Do(
            c.summoner, [monster](const Call& call) { Duel::SpecialSummon(monster, call.tp); },
            c.by)
        .Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), c.allowed) << +c.from << " " << c.by;
  }
}

// Sent to the Graveyard, from the field or the Extra Deck, a Fusion monster targets a Shaddoll
// Spell/Trap in its player's Graveyard; a Shaddoll monster or another family's Trap is not offered.
TEST(Shaddoll, TheFusionMonstersRecoverAShaddollSpellOrTrap) {
  for (Passcode code : {kWaterFusion, kLightFusion}) {
    for (Location from : {LOCATION_MZONE, LOCATION_EXTRA}) {
      Board board;
      Card fusion = board.Place(me, from, code);
      Card trap = board.Place(me, LOCATION_GRAVE, kShaddollTrap);
      board.Place(me, LOCATION_GRAVE, kShaddoll);
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
      board.Place(opponent, LOCATION_GRAVE, kShaddollTrap);
      board.SendToGrave(opponent, fusion).Trigger(fusion).Offering({trap}).Choose({trap}).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_HAND)) << code;
      EXPECT_FALSE(board.WasShown(trap, opponent));
    }
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kWaterFusion);
  board.Place(me, LOCATION_GRAVE, kShaddoll);
  board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
}

// Any Special Summon of the LIGHT Fusion monster sends a Shaddoll card from the Deck; a revival
// included.
TEST(Shaddoll, TheLightFusionFillsTheGraveyardWhenSpecialSummoned) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, kLightFusion);
  Card trap = board.Place(me, LOCATION_DECK, kShaddollTrap);
  board.Place(me, LOCATION_DECK, Plain{});
  board.SummonByEffect(fusion, {.ignore_revive_limit = true})
      .Trigger(fusion)
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // Also when the summon was not the last thing its effect did.
  Board amid;
  Card revived = amid.Place(me, LOCATION_GRAVE, kLightFusion);
  Card sent = amid.Place(me, LOCATION_DECK, kShaddollTrap);
  Card after = amid.Place(me, LOCATION_HAND);
  amid.SummonAmidEffect(revived, after, {.ignore_revive_limit = true})
      .Trigger(revived)
      .Choose({sent})
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // And when it was summoned in the Damage Step.
  Board battle;
  Card late = battle.Place(me, LOCATION_GRAVE, kLightFusion);
  Card milled = battle.Place(me, LOCATION_DECK, kShaddollTrap);
  auto revive = [late](const Call& call) {
    Duel::SpecialSummon(late, call.tp, {.ignore_revive_limit = true});
  };
  Card summoner = battle.PlaceQuick(me, TYPE_TRAP, {.operation = revive}, EFFECT_FLAG_DAMAGE_STEP);
  Card attacker = battle.Place(me, LOCATION_MZONE, {.attack = 0});
  battle.Attack(attacker, battle.Place(opponent, LOCATION_MZONE))
      .RespondWhen([] { return Duel::IsDamageStep(); }, summoner)
      .Trigger(late)
      .Choose({milled})
      .Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
}

// At the start of battle it destroys a Special Summoned monster it battles, attacking or attacked;
// a Normal Summoned one stays.
TEST(Shaddoll, TheLightFusionDestroysSpecialSummonedMonstersItBattles) {
  for (bool attacks : {true, false}) {
    for (SummonType summoned : {SUMMON_TYPE_SPECIAL, SUMMON_TYPE_NORMAL}) {
      Board board({.turn_player = attacks ? me : opponent});
      Card fusion = board.Place(me, LOCATION_MZONE, kLightFusion);
      Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.summoned = summoned});
      bool special = summoned == SUMMON_TYPE_SPECIAL;
      Play play = attacks ? board.Attack(fusion, other) : board.Attack(other, fusion).By(me);
      if (special) {
        play.Forced(fusion).Resolve();
      } else {
        play.NeverOffering(fusion).Resolve();
      }
      EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), special) << attacks;
      EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), special) << attacks;
    }
  }
}

// While the destruction waits, the battle opponent is turned face-down and up again, or taken: it
// is still in the battle and destroyed. Banished and returned, it is a new card outside the
// battle; the Fusion monster banished and returned, or sent to the Graveyard, is a new card too,
// which battles nothing: either way nothing is destroyed.
TEST(Shaddoll, TheLightFusionDestroysOnlyWhileBothAreStillInTheBattle) {
  constexpr WhileItWaits kSentToTheGraveyard = {
      "sent to the Graveyard", [](Card card) { Duel::SendtoGrave(card, REASON_EFFECT); }};
  struct Case {
    WhileItWaits meanwhile;
    bool to_the_fusion;
    bool destroyed;
  };
  for (Case row : {Case{kTurnedFaceDownAndUp, false, true},
                   {kTaken, false, true},
                   {kBanishedAndReturned, false, false},
                   {kTurnedFaceDownAndUp, true, true},
                   {kTaken, true, true},
                   {kBanishedAndReturned, true, false},
                   {kSentToTheGraveyard, true, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    SCOPED_TRACE(row.to_the_fusion ? "the Fusion monster" : "its battle opponent");
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kLightFusion);
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 3000},
                             {.position = POS_FACEUP_DEFENSE, .summoned = SUMMON_TYPE_SPECIAL});
    board.Attack(fusion, other)
        .Forced(fusion)
        .Meanwhile([&] { row.meanwhile.befalls(row.to_the_fusion ? fusion : other); })
        .Resolve();
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE) && other.IsReason(REASON_EFFECT), row.destroyed);
  }
}

// The Trap revives a Shaddoll monster in Defense Position, showing a face-down one; its Graveyard
// effect, which shares the count, is then not offered.
TEST(Shaddoll, TheReviverSummonsInDefenseAndSharesItsCount) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_SZONE, kReviver);
    Card copy = board.Place(me, LOCATION_SZONE, kReviver);
    Card buried = board.Place(me, LOCATION_GRAVE, kShaddoll);
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
    board.Place(opponent, LOCATION_GRAVE, kShaddoll);
    board.Activate(reviver).Choose({buried}).InPosition(position).Resolve();
    EXPECT_TRUE(buried.IsPosition(position));
    EXPECT_EQ(board.WasShown(buried, opponent), position == POS_FACEDOWN_DEFENSE);
    board.Place(me, LOCATION_GRAVE, kShaddoll);
    EXPECT_FALSE(board.CanActivate(reviver));
    EXPECT_FALSE(board.CanActivate(copy));
  }
  // Without a free Monster Zone it cannot be activated.
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver);
  board.Place(me, LOCATION_GRAVE, kShaddoll);
  board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_TRUE(board.CanActivate(reviver));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(reviver));
}

// From the Graveyard, banished with another Shaddoll card, it flips a face-down monster face-up or
// turns a face-up monster face-down, as the player chooses.
TEST(Shaddoll, TheReviverTurnsAMonsterFromTheGraveyard) {
  for (int option : {2, 3}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    Card other = board.Place(me, LOCATION_GRAVE, kShaddoll);
    board.Place(me, LOCATION_GRAVE, Plain{});
    Card down = board.Place(me, LOCATION_MZONE, kDestroyer, kSet);
    Card up = board.Place(me, LOCATION_MZONE, Plain{});
    Card stays = board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    auto play = board.Activate(reviver)
                    .Choose({other})
                    .Option(aux::Stringid(kReviver, option))
                    .Inspect([option] {
                      std::optional<OperationInfo> info =
                          Duel::GetOperationInfo(1, CATEGORY_POSITION);
                      ASSERT_TRUE(info.has_value());
                      Position to = option == 2 ? POS_FACEUP_DEFENSE : POS_FACEDOWN_DEFENSE;
                      EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                                std::tuple(1, me, static_cast<std::int64_t>(to)));
                    });
    if (option == 2) {
      play.Trigger(down).Choose({board.Place(opponent, LOCATION_MZONE)}).Resolve();
      EXPECT_TRUE(down.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      play.Choose({up}).Resolve();  // its player picks
      EXPECT_TRUE(up.IsPosition(POS_FACEDOWN_DEFENSE));
      EXPECT_TRUE(stays.IsPosition(POS_FACEUP_ATTACK));
    }
    EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  }
}

}  // namespace
