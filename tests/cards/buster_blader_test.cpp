/*
 * Checks a Synchro monster, a Spell and a Sword monster that all depend on one named monster or on
 * its set. The tests keep the exact name, CARD_BUSTER_BLADER, apart from plain cards that merely
 * carry the set code, since some effects accept either and others only the name. Two helpers build
 * the cards that plain traits cannot describe: one with a targeting effect and one that lists a
 * material. Changes that fall between activation and resolution are made through Meanwhile, so
 * that an effect is legal when activated and finds a different board when it resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kSynchro = 11790356, kSpell = 15155568, kSword = 2602411;

// Belongs to the set without being the named monster. It serves as a valid target where the set is
// enough and as a decoy where the name is required.
const Plain kBlader = {.type = TYPE_EFFECT, .setcodes = {SET_BUSTER_BLADER}};
const Plain kSwordMonster = {.type = TYPE_EFFECT, .setcodes = {SET_DESTRUCTION_SWORD}};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kFaceup = {.position = POS_FACEUP};
const Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

// A face-up card of the player's whose effect targets 1 monster on the field, for nothing.
Card Targeter(Board& board, Player player, CardType type = TYPE_TRAP) {
  Card card = board.Place(player, type == TYPE_MONSTER ? LOCATION_MZONE : LOCATION_SZONE,
                          {.type = type == TYPE_MONSTER ? TYPE_EFFECT : type | TYPE_CONTINUOUS},
                          {.position = type == TYPE_MONSTER ? POS_FACEUP_ATTACK : POS_FACEUP});
  Quick(card, type == TYPE_MONSTER ? LOCATION_MZONE : LOCATION_SZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                      Places(call.tp, LOCATION_MZONE, LOCATION_MZONE));
      })
      .SetOperation({})
      .Register();
  return card;
}

// A Fusion monster of mine that lists the given card as material.
Card FusionListing(Board& board, Passcode material, const Lying& lying = {}) {
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 8}, lying);
  // The material list sits in the card's metatable, so it is filled in after the card is placed.
  // Passing another code than CARD_BUSTER_BLADER gives a Fusion monster that the Spell does not
  // accept.
  fusion.GetMetatable().material.push_back(material);
  return fusion;
}

// ---- The Synchro monster

TEST(BusterBlader, TheSynchroMakesTheOpponentsMonstersDragonsWhileItStands) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // Starts with the same race as the opposing monster, so the two checks differ only in who
  // controls the card.
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND});
  EXPECT_TRUE(theirs.IsRace(RACE_DRAGON));
  EXPECT_FALSE(mine.IsRace(RACE_DRAGON));
  board.Destroy(opponent, synchro).Resolve();
  // The race is changed only while the Synchro is on the field; once it is destroyed, the monster
  // is no longer a Dragon.
  EXPECT_FALSE(theirs.IsRace(RACE_DRAGON));
}

TEST(BusterBlader, TheSynchroRevivesOnlyTheNamedMonsterWhileNoFaceupBladerStands) {
  struct Case {
    Position other;  // of a Blader monster of another name beside it, if any
    bool offered;
  };
  // Only a face-up Blader monster blocks the revival. A face-down one leaves it available, just as
  // an empty place beside the Synchro does.
  for (auto [other, offered] :
       {Case{POS_NONE, true}, {POS_FACEDOWN_DEFENSE, true}, {POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card named = board.Place(me, LOCATION_GRAVE, CARD_BUSTER_BLADER);
    // Lies in the same Graveyard but lacks the name, so the offer must not include it.
    board.Place(me, LOCATION_GRAVE, kBlader);
    if (other != POS_NONE) board.Place(me, LOCATION_MZONE, kBlader, {.position = other});
    EXPECT_EQ(board.CanActivate(synchro, 0), offered);
    if (!offered) continue;
    board.Activate(synchro, 0).Offering({named}).Resolve();
    EXPECT_TRUE(named.IsLocation(LOCATION_MZONE) && named.IsFaceup());
    // Returns the named monster to the Graveyard and clears the field of face-up Bladers. Both
    // conditions hold again, which leaves the once-per-turn limit as the reason for the refusal.
    board.Destroy(opponent, named).Resolve();
    EXPECT_FALSE(board.CanActivate(synchro, 0)) << "once per turn";
  }
}

TEST(BusterBlader, InTheOpponentsTurnTheSynchroEquipsASwordMonsterFromTheGraveyard) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card blader = board.Place(me, LOCATION_MZONE, kBlader);
  Card other = board.Place(me, LOCATION_MZONE, {});
  // Has the right set code but is a Spell, so it must be missing from the second offer.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DESTRUCTION_SWORD}});
  Card sword = board.Place(me, LOCATION_GRAVE, kSwordMonster);
  Card spare = board.Place(me, LOCATION_GRAVE, kSwordMonster);
  // The empty effect exists to give the Synchro something to respond to in the opponent's turn.
  // The first offer is for the monster to equip and excludes the one outside the set; the second
  // is for the Sword monster.
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(synchro, 1)
      .Offering({blader})
      .Choose(blader)
      .Offering({sword, spare})
      .Choose(sword)
      .Resolve();
  EXPECT_EQ(sword.GetEquipTarget(), blader);
  EXPECT_FALSE(sword.CheckEquipTarget(other)) << "it fits only the monster it was equipped to";
  // The spare Sword monster is still in the Graveyard and the Blader is still on the field, so
  // this second chance in the same turn is withheld because the effect was used.
  board.Do(opponent, [](const Call&) {}).By(me).NeverOffering(synchro).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(synchro, 1)) << "not in my own turn";
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
}

TEST(BusterBlader, TheSynchroEquipsNothingWithoutASwordMonsterOrAZone) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Place(me, LOCATION_MZONE, kBlader);
  Card sword = board.Place(me, LOCATION_GRAVE, kSwordMonster);
  // Four of the five zones are filled, so the effect can be activated. The card placed before
  // resolution takes the fifth, and the Sword monster must then stay in the Graveyard.
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(synchro, 1)
      .Meanwhile([&] { board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(sword.IsLocation(LOCATION_GRAVE));
}

// ---- The Spell

TEST(BusterBlader, TheSpellNeedsAFaceupFusionListingTheNamedMonster) {
  struct Case {
    Passcode material;
    Position position;
    bool offered;
  };
  // The listing alone is not enough, since the Fusion must also be face-up, and a face-up Fusion
  // that lists some other monster does not serve either.
  for (auto [material, position, offered] : {Case{CARD_BUSTER_BLADER, POS_FACEUP_ATTACK, true},
                                             {CARD_BUSTER_BLADER, POS_FACEDOWN_DEFENSE, false},
                                             {kSynchro, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    FusionListing(board, material, {.position = position});
    // Gives the Spell a monster to banish in every row, so a refusal can only come from the
    // Fusion.
    board.Place(opponent, LOCATION_MZONE, {});
    EXPECT_EQ(board.CanActivate(spell, 0), offered);
  }
}

TEST(BusterBlader, TheSpellBanishesEveryOpposingMonsterFaceupAndNothingElse) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card fusion = FusionListing(board, CARD_BUSTER_BLADER);
  Card first = board.Place(opponent, LOCATION_MZONE, {});
  Card second = board.Place(opponent, LOCATION_MZONE, {}, kSet);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(spell, 0).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && first.IsFaceup());
  // This one was face-down on the field, yet it must be banished face-up like the other.
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED) && second.IsFaceup());
  EXPECT_TRUE(trap.IsOnField() && fusion.IsOnField());
}

TEST(BusterBlader, FromTheGraveyardTheSpellNegatesAnEffectTargetingAFaceupBladerOfMine) {
  struct Case {
    Player whose_effect;
    bool my_blader, faceup;
    bool offered;
  };
  // Whose effect it is makes no difference. The target has to be mine and face-up, and the last
  // two rows break one of those conditions each.
  for (auto [whose_effect, my_blader, faceup, offered] : {Case{opponent, true, true, true},
                                                          {me, true, true, true},
                                                          {opponent, false, true, false},
                                                          {opponent, true, false, false}}) {
    // The player who owns the targeting effect also has the turn, so that player is free to start
    // the chain.
    Board board({.turn_player = whose_effect});
    Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
    Card targeter = Targeter(board, whose_effect);
    Card blader = board.Place(my_blader ? me : opponent, LOCATION_MZONE, kBlader,
                              {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    Play play = board.Activate(targeter).Choose(blader);
    if (!offered) {
      play.NeverOffering(spell).Resolve();
      continue;
    }
    play.By(me).Respond(spell).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    // The targeting card is continuous and would otherwise have stayed on the field.
    EXPECT_TRUE(targeter.IsLocation(LOCATION_GRAVE)) << "negated, then destroyed";
  }
}

// ---- The Sword monster

TEST(BusterBlader, TheSwordEquipsItselfFromTheHandOrTheMonsterZoneToTheNamedMonster) {
  for (Location from : {LOCATION_HAND, LOCATION_MZONE}) {
    Board board;
    Card sword = board.Place(me, from, kSword);
    Card named = board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER);
    board.Place(me, LOCATION_MZONE, kBlader);
    // Has the right name but is face-down, so like the plain Blader it is not offered. The only
    // valid target is the face-up named monster.
    board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER, kSet);
    board.Activate(sword, 0).Offering({named}).Resolve();
    EXPECT_TRUE(sword.IsLocation(LOCATION_SZONE));
    EXPECT_EQ(sword.GetEquipTarget(), named);
  }
}

TEST(BusterBlader, TheSwordThatLeftTheHandInResponseStaysWhereItWent) {
  Board board;
  Card sword = board.Place(me, LOCATION_HAND, kSword);
  board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER);
  board.Activate(sword, 0)
      .Meanwhile([&] { Duel::Remove(sword, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(sword.IsLocation(LOCATION_REMOVED));
}

TEST(BusterBlader, TheSwordGoesToTheGraveyardWhenItsTargetOrItsZoneIsGone) {
  for (bool zone_lost : {false, true}) {
    Board board;
    Card sword = board.Place(me, LOCATION_HAND, kSword);
    Card named = board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER);
    // One zone stays free, so the activation is legal in both rounds. Either the fifth card then
    // takes that zone, or the target turns face-down and cannot be equipped; the Sword, still in
    // the hand, goes to the Graveyard both times.
    board.Fill(me, LOCATION_SZONE, 4, kContinuous, kFaceup);
    board.Activate(sword, 0)
        .Meanwhile([&] {
          if (zone_lost) {
            board.Place(me, LOCATION_SZONE, kContinuous, kFaceup);
          } else {
            Duel::ChangePosition(named, POS_FACEDOWN_DEFENSE);
          }
        })
        .Resolve();
    EXPECT_TRUE(sword.IsLocation(LOCATION_GRAVE));
  }
}

TEST(BusterBlader, WhileEquippedTheSwordStopsTheOpponentsGraveyardMonsterEffects) {
  Board board({.turn_player = opponent});
  Card sword = board.Place(me, LOCATION_SZONE, kSword, {.position = POS_FACEUP});
  Card named = board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER);
  board.Equip(sword, named);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  Ignition(theirs, LOCATION_GRAVE).SetOperation({}).Register();
  Card field = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(field, LOCATION_MZONE).SetOperation({}).Register();
  Card mine = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // A quick effect, because it has to be used in the opponent's turn. It shows that my own
  // Graveyard effects are spared, as the monster on the field shows for effects outside the
  // Graveyard.
  Quick(mine, LOCATION_GRAVE).SetOperation({}).Register();
  EXPECT_FALSE(board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(field));
  board.Do(opponent, [](const Call&) {}).By(me).Respond(mine).Resolve();
  // With the equipped monster gone, the Sword is no longer equipped to anything and the opponent's
  // Graveyard effect becomes usable again.
  board.Destroy(opponent, named).Resolve();
  EXPECT_TRUE(board.CanActivate(theirs));
}

TEST(BusterBlader, TheEquippedSwordTradesItselfForAnotherSwordMonster) {
  Board board;
  Card sword = board.Place(me, LOCATION_SZONE, kSword, {.position = POS_FACEUP});
  board.Equip(sword, board.Place(me, LOCATION_MZONE, CARD_BUSTER_BLADER));
  // A second copy under the same name must not be offered, and neither may the Spell below or the
  // Sword that was just sent away.
  board.Place(me, LOCATION_GRAVE, kSword);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DESTRUCTION_SWORD}});
  Card wanted = board.Place(me, LOCATION_GRAVE, kSwordMonster);
  board.Activate(sword, 1).Offering({wanted}).Resolve();
  EXPECT_TRUE(sword.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

}  // namespace
