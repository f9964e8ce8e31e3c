"""The pictures: one module per scene, and the interface that scenes share."""
