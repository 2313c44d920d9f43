#include "board.h"

namespace {

constexpr Passcode kCaller = 14088859, kAvenger = 18302224;

// A Fusion Monster that names CARD_NEOS and one other monster among its materials.
Card NeosFusion(Board& board, Player player, Location location, Card partner,
                const Plain& plain = {.type = TYPE_FUSION | TYPE_EFFECT}) {
  Card fusion = board.Place(player, location, plain);
  Fusion::AddProcMix(fusion, {CARD_NEOS, partner.GetCode()});
  return fusion;
}

// It summons a Fusion Monster that names CARD_NEOS with two materials, from the Deck too, and
// says that it may send 2 cards from the Deck to the Graveyard; then its player cannot Special
// Summon for the rest of the turn.
TEST(Neos, TheCallerSummonsANeosFusionWithMaterialsFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card partner = board.Place(me, LOCATION_HAND, Plain{});
  Card fusion = NeosFusion(board, me, LOCATION_EXTRA, partner);
  board.Activate(spell)
      .Inspect([] { ExpectPossiblyDeclaredFrom(1, CATEGORY_TOGRAVE, 2, me, LOCATION_DECK); })
      .Choose({neos, partner})
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(neos.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

// Its Fusion Monster gone while it waits on the chain, it summons nothing; its player still cannot
// Special Summon for the rest of the turn, and the opponent still can.
TEST(Neos, TheCallerLocksItsPlayerEvenWhenNothingIsSummoned) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card partner = board.Place(me, LOCATION_HAND, Plain{});
  Card fusion = NeosFusion(board, me, LOCATION_EXTRA, partner);
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(neos.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, Plain{})));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

TEST(Neos, TheCallerNeedsAFusionThatNamesNeos) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCaller);
  Card a = board.Place(me, LOCATION_HAND, Plain{});
  Card b = board.Place(me, LOCATION_HAND, Plain{});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Fusion::AddProcMix(fusion, {a.GetCode(), b.GetCode()});
  EXPECT_FALSE(board.CanActivate(spell));
}

// From the Graveyard it is banished in place of the destruction of its player's face-up Neos Fusion
// Monster, once for each copy; not for the opponent's.
TEST(Neos, TheCallerInTheGraveyardSavesANeosFusion) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kCaller);
  Card partner = board.Place(me, LOCATION_GRAVE, Plain{});
  Card fusion = NeosFusion(board, me, LOCATION_MZONE, partner);
  Card theirs = NeosFusion(board, opponent, LOCATION_MZONE, partner);
  board.Destroy(opponent, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, fusion).By(me).Yes().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED) && spell.IsFaceup());
  EXPECT_EQ(spell.GetReason(), REASON_EFFECT | REASON_REPLACE);
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

// It saves from battle too.
TEST(Neos, TheCallerSavesANeosFusionFromBattle) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kCaller);
  Card fusion = NeosFusion(board, me, LOCATION_MZONE, board.Place(me, LOCATION_GRAVE, Plain{}));
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(fusion, stronger).Yes().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

// It saves only a face-up Fusion Monster that names CARD_NEOS: for any other, no question is asked.
TEST(Neos, TheCallerSavesOnlyAFaceupNeosFusion) {
  const Plain fusion_type = {.type = TYPE_FUSION | TYPE_EFFECT};
  struct Case {
    const char* what;
    bool names_neos;
    Plain monster;
    Position position;
  };
  for (const Case& c : {Case{"face-down", true, fusion_type, POS_FACEDOWN_DEFENSE},
                        Case{"naming no Neos", false, fusion_type, POS_FACEUP_ATTACK},
                        Case{"not Fusion", true, {.type = TYPE_EFFECT}, POS_FACEUP_ATTACK}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kCaller);
    Card partner = board.Place(me, LOCATION_GRAVE, Plain{});
    Card other = board.Place(me, LOCATION_GRAVE, Plain{});
    Card monster = board.Place(me, LOCATION_MZONE, c.monster, {.position = c.position});
    Fusion::AddProcMix(monster, {c.names_neos ? CARD_NEOS : other.GetCode(), partner.GetCode()});
    board.Destroy(opponent, monster).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE)) << c.what;
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE)) << c.what;
  }
}

// When its player's face-up Neos Fusion Monster is destroyed, CARD_NEOS of its player's choice
// comes from the Deck in Attack Position with 1000 more ATK, and is destroyed in the End Phase.
TEST(Neos, TheAvengerCallsNeosForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card other = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  board.Destroy(opponent, fusion).Respond(trap).Choose({neos}).Resolve();
  ASSERT_TRUE(neos.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(neos.IsControler(me));
  EXPECT_TRUE(neos.IsAttackPos());
  EXPECT_EQ(neos.GetAttack(), 1900 + 1000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(neos.IsLocation(LOCATION_GRAVE));
}

// The destroyed Neos Fusion Monster is banished from the Graveyard by its own trigger's cost
// before the trap could answer: it still counts as it left the field.
TEST(Neos, TheAvengerAnswersANeosFusionThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  board.BanishesItselfOn(fusion, EVENT_TO_GRAVE);
  board.Destroy(opponent, fusion).By(me).Trigger(fusion).Respond(trap).Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
}

// Under the rules that let an event be answered once a first chain in its window has resolved,
// the Neos Fusion Monster banished from the Graveyard by that chain still counts as it left.
TEST(Neos, TheAvengerAnswersANeosFusionThatAnEarlierChainMovedOn) {
  Board board({.mode = DUEL_MODE_GOAT});
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  Card remover = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(remover)
      .SetOperation([fusion](const Call&) { Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT); })
      .Register();
  board.Destroy(opponent, fusion)
      .By(me)
      .RespondWhen([fusion] { return fusion.IsLocation(LOCATION_GRAVE); }, remover)
      .RespondWhen([fusion] { return fusion.IsLocation(LOCATION_REMOVED); }, trap)
      .Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
}

// The destroyed Neos Fusion Monster's own trigger, before the trap could answer, makes it no Fusion
// Monster in the Graveyard: the trap asks as it is offered, and does not answer it.
TEST(Neos, TheAvengerAsksTheNeosFusionForItsTypeAsItIsOffered) {
  for (bool retyped : {false, true}) {
    SCOPED_TRACE(retyped);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
    Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
    Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
    board.MovesItselfOn(fusion, EVENT_TO_GRAVE, [=](const Call& call) {
      if (!call.IsProbe() && retyped) {
        SingleEffect(fusion, EFFECT_CHANGE_TYPE)
            .SetValue(TYPE_MONSTER | TYPE_EFFECT)
            .RegisterOn(fusion);
      }
      return true;
    });
    Play play = board.Destroy(opponent, fusion).By(me).Trigger(fusion);
    (retyped ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    ASSERT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(neos.IsLocation(LOCATION_MZONE), !retyped);
  }
}

// A Fusion Monster that is no Neos as it is destroyed, made one by its own trigger's cost in the
// Graveyard before the trap could answer, is a Neos Fusion Monster as the trap is offered.
TEST(Neos, TheAvengerAnswersAFusionMadeANeosBeforeItIsOffered) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  board.MovesItselfOn(fusion, EVENT_TO_GRAVE, [=](const Call& call) {
    if (!call.IsProbe()) {
      SingleEffect(fusion, EFFECT_ADD_SETCODE).SetValue(SET_NEOS).RegisterOn(fusion);
    }
    return true;
  });
  board.Destroy(opponent, fusion).By(me).Trigger(fusion).Respond(trap).Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
}

// Its End Phase comes for that Neos once: saved there, it stays, and the 1000 ATK end with the
// turn.
TEST(Neos, TheAvengersNeosSavedInTheEndPhaseStays) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  board.Destroy(opponent, fusion).Respond(trap).Resolve();
  ASSERT_TRUE(neos.IsLocation(LOCATION_MZONE));
  step::Give(neos, neos, EFFECT_INDESTRUCTABLE_COUNT, 1, RESETS_STANDARD_PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(neos.GetAttack(), 1900);
  board.EndTurn().Resolve();
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
}

// With no Monster Zone of its player's free as it resolves, it stops before a Neos is chosen.
TEST(Neos, TheAvengerStopsWithoutAFreeMonsterZone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card first = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card second = board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  board.Destroy(opponent, fusion)
      .Respond(trap)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
}

// The called Neos keeps its 1000 ATK and its End Phase destruction while it stays face-up on the
// field, taken by the opponent too; turned face-down and back, or banished and returned, it is
// rid of both. A Neos Fusion Monster that its player controlled but did not own counts.
TEST(Neos, TheAvengersNeosLosesItsEndOnlyByTurningOrLeaving) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kTaken, Disturbance::kPutBack}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
    Card neos = board.Place(me, LOCATION_DECK, CARD_NEOS);
    Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}},
                              {.owner = opponent});
    board.Destroy(opponent, fusion).Respond(trap).Resolve();
    ASSERT_TRUE(neos.IsLocation(LOCATION_MZONE));
    board.Do(me, [&](const Call&) { Undergo(neos, way); }).Resolve();
    const bool kept = way == Disturbance::kTaken;
    EXPECT_EQ(neos.GetAttack(), kept ? 2900 : 1900);
    board.EndTurn().Resolve();
    EXPECT_EQ(neos.IsLocation(LOCATION_GRAVE), kept);
  }
}

// Without a delay it is too late for a destruction that more of the same effect followed.
TEST(Neos, TheAvengerMissesADestructionFollowedByMore) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  board.Place(me, LOCATION_DECK, CARD_NEOS);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.DestroyAmidEffect(opponent, fusion, other).NeverOffering(trap).Resolve();
}

TEST(Neos, TheAvengerAnswersOnlyItsPlayersFaceupNeosFusion) {
  const Plain neos_fusion = {.type = TYPE_FUSION, .setcodes = {SET_NEOS}};
  struct Case {
    const char* what;
    Player owner;
    Position position;
    Plain monster;
  };
  for (const Case& c : {Case{"face-down", me, POS_FACEDOWN_DEFENSE, neos_fusion},
                        Case{"the opponent's", opponent, POS_FACEUP_ATTACK, neos_fusion},
                        Case{"not Neos", me, POS_FACEUP_ATTACK, {.type = TYPE_FUSION}},
                        Case{"not Fusion", me, POS_FACEUP_ATTACK, {.setcodes = {SET_NEOS}}}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
    board.Place(me, LOCATION_DECK, CARD_NEOS);
    Card monster = board.Place(c.owner, LOCATION_MZONE, c.monster, {.position = c.position});
    board.Destroy(opponent, monster).NeverOffering(trap).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE)) << c.what;
  }
}

// The avenger's call of Neos declares 1 card from the Deck for no player: here it is the
// opponent's.
TEST(Neos, TheAvengersCallIsDeclared) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kAvenger);
  Card neos = board.Place(opponent, LOCATION_DECK, CARD_NEOS);
  Card fusion =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION, .setcodes = {SET_NEOS}});
  board.Destroy(me, fusion)
      .Respond(trap)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(neos.IsLocation(LOCATION_MZONE));
}

}  // namespace
